# Every fuzz target (its source is fuzz/<name>.cpp, its seeds fuzz/corpus/<name>/,
# its kept findings fuzz/regressions/<name>/) and the libraries it links.
set(KJ_FUZZ_TARGETS format_fixed split_count folder_path judgement_file source_folder record_reader)
set(KJ_FUZZ_DEPENDS_format_fixed kj_core kj_text)
set(KJ_FUZZ_DEPENDS_split_count kj_text kj_charcount)
set(KJ_FUZZ_DEPENDS_folder_path kj_execute kj_platform)
set(KJ_FUZZ_DEPENDS_judgement_file kj_core kj_wording kj_platform)
set(KJ_FUZZ_DEPENDS_source_folder kj_core kj_platform)
set(KJ_FUZZ_DEPENDS_record_reader kj_core)
