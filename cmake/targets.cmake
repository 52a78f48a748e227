# Shared compile settings and the helpers that declare the project's targets.
add_library(qb_options INTERFACE)
target_compile_options(qb_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
  # g++ 12 reports false overlaps inside std::string at -O3.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(QB_WERROR)
  target_compile_options(qb_options INTERFACE -Werror)
endif()
if(QB_SANITIZE)
  target_compile_options(qb_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(qb_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(qb_options INTERFACE GLM_ENABLE_EXPERIMENTAL)
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold QB_HAVE_MOLD)
if(QB_HAVE_MOLD)
  target_link_options(qb_options INTERFACE -fuse-ld=mold)
endif()

# qb_folder(NAME DIR DEPS...): one library per source folder, from every .cpp below it.
function(qb_folder name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC qb_options ${ARGN})
endfunction()

# qb_tests(NAME DIR DEPS...): one test program per test folder, registered with CTest.
function(qb_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/test_main.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE qb_options GTest::gtest GTest::gmock ${ARGN})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null")
endfunction()
