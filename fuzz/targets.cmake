# Every fuzz target (its source is fuzz/<name>.cpp, its seeds fuzz/corpus/<name>/,
# its kept findings fuzz/regressions/<name>/) and the libraries it links.
set(KJ_FUZZ_TARGETS format_fixed split_count folder_path judgement_file source_folder record_walk
    pipeline_differential)
set(KJ_FUZZ_DEPENDS_format_fixed kj_output kj_text)
set(KJ_FUZZ_DEPENDS_split_count kj_text kj_charcount)
set(KJ_FUZZ_DEPENDS_folder_path kj_paths kj_platform)
set(KJ_FUZZ_DEPENDS_judgement_file kj_output kj_platform)
set(KJ_FUZZ_DEPENDS_source_folder kj_conversion kj_output kj_platform)
set(KJ_FUZZ_DEPENDS_record_walk kj_source)
set(KJ_FUZZ_DEPENDS_pipeline_differential kj_old_pipeline kj_conversion kj_source kj_output kj_text
    kj_platform)

# The conversion before each source file was read once, kept as test code to
# run the new one against.
if(NOT TARGET kj_old_pipeline)
  set(kj_old ${CMAKE_CURRENT_LIST_DIR}/old_pipeline)
  add_library(kj_old_pipeline STATIC
    ${kj_old}/item_reader.cpp ${kj_old}/judgement_file.cpp ${kj_old}/judgement_records.cpp
    ${kj_old}/merge_by_depth.cpp ${kj_old}/run_conversion.cpp ${kj_old}/source_file.cpp
    ${kj_old}/source_readers.cpp)
  target_include_directories(kj_old_pipeline PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(kj_old_pipeline PUBLIC kj_output kj_failures kj_text kj_platform)
  kj_warnings(kj_old_pipeline)
endif()
