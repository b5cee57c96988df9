# Makes the two Windows packages from a finished cross build: the installer
# kalvor-judge-<version>-setup.exe and the archive
# kalvor-judge-<version>-windows-x64.zip, both holding the same stripped
# programs, read-me and licence; with CERTIFICATE (a PKCS#12 file, its
# password in the environment as KJ_SIGN_PASSWORD) both programs, the
# uninstaller and the installer are signed (cmake/sign-windows.sh).
#   cmake -DBUILD_DIR=<build-windows> -DSOURCE_DIR=<source> -DVERSION=<x.y.z>
#         -DOUT_DIR=<folder> [-DCERTIFICATE=<file.p12>] -P WindowsPackages.cmake
cmake_minimum_required(VERSION 3.25)
foreach(required BUILD_DIR SOURCE_DIR VERSION OUT_DIR)
  if(NOT ${required})
    message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE}: ${required} is not given")
  endif()
endforeach()
# makensis reads its files from the script's folder: every path absolute.
foreach(folder BUILD_DIR SOURCE_DIR OUT_DIR)
  get_filename_component(${folder} "${${folder}}" ABSOLUTE)
endforeach()
find_program(MAKENSIS makensis REQUIRED)
set(sign ${SOURCE_DIR}/cmake/sign-windows.sh)

# run(COMMAND...): quiet, but for what a failing command said.
function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " command "${ARGV}")
    message(FATAL_ERROR "failed (${result}): ${command}\n${said}")
  endif()
endfunction()

# The programs as installed, stripped; signed after stripping, which would
# break a signature made before.
set(name kalvor-judge-${VERSION}-windows-x64)
set(stage ${OUT_DIR}/package-stage)
file(REMOVE_RECURSE ${stage})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}/${name} --strip)
set(nsis_sign "")
if(CERTIFICATE)
  get_filename_component(CERTIFICATE "${CERTIFICATE}" ABSOLUTE)
  foreach(program kalvor-judge.exe kalvor-judge-cli.exe)
    run(${sign} ${CERTIFICATE} ${stage}/${name}/${program})
  endforeach()
  set(nsis_sign "-DSIGN=\"${sign}\" \"${CERTIFICATE}\"")
endif()

file(MAKE_DIRECTORY ${OUT_DIR})
run(${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${VERSION} -DSTAGE=${stage}/${name}
    -DICON=${SOURCE_DIR}/data/windows/kalvor-judge.ico -DOUTFILE=${OUT_DIR}/kalvor-judge-${VERSION}-setup.exe
    ${nsis_sign} ${SOURCE_DIR}/data/windows/installer.nsi)
file(REMOVE ${OUT_DIR}/${name}.zip)
run(${CMAKE_COMMAND} -E chdir ${stage} ${CMAKE_COMMAND} -E tar cf ${OUT_DIR}/${name}.zip --format=zip ${name})
