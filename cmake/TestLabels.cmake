# Read by ctest once the discovered tests are defined (tests/CMakeLists.txt adds it after the test
# programs' own lists): adds the label "golden" to the tests of the source files that compare
# pictures, and "wholegame" to those of the files whose fixtures run the whole client against the
# local servers, so that `ctest -L golden` or `ctest -L wholegame` selects them. The sources are
# read at each ctest run, so a new test is labelled without configuring again.
#
# In: VELMARCH_TESTS_DIR (the tests' source folder), VELMARCH_TEST_SUITES (the folder of each test
# program), and <suite>_tests_TESTS, the names each program's discovery listed.

# Fixtures of the support folder that derive from the whole-game session.
set(_session_headers "GameSession.h")
file(GLOB _support_headers "${VELMARCH_TESTS_DIR}/support/*.h")
foreach(_header IN LISTS _support_headers)
  file(READ "${_header}" _text)
  if(_text MATCHES "public[ \t\r\n]+(testsupport::)?GameSessionTest")
    get_filename_component(_name "${_header}" NAME)
    list(APPEND _session_headers "${_name}")
  endif()
endforeach()

foreach(_suite IN LISTS VELMARCH_TEST_SUITES)
  set(_known "${${_suite}_tests_TESTS}")
  file(GLOB_RECURSE _sources "${VELMARCH_TESTS_DIR}/${_suite}/*.cpp")
  foreach(_source IN LISTS _sources)
    file(READ "${_source}" _text)
    set(_labels "${_suite}")
    if(_text MATCHES "[Mm]atchesGolden\\(")
      list(APPEND _labels golden)
    endif()
    set(_whole FALSE)
    if(_text MATCHES "public[ \t\r\n]+(testsupport::)?GameSessionTest")
      set(_whole TRUE)
    endif()
    foreach(_header IN LISTS _session_headers)
      string(FIND "${_text}" "\"support/${_header}\"" _at)
      if(NOT _at EQUAL -1)
        set(_whole TRUE)
      endif()
    endforeach()
    if(_whole)
      list(APPEND _labels wholegame)
    endif()
    list(LENGTH _labels _count)
    if(_count EQUAL 1)
      continue()
    endif()
    string(REGEX MATCHALL "TEST(_F)?\\([ \t\r\n]*[A-Za-z0-9_]+[ \t\r\n]*,[ \t\r\n]*[A-Za-z0-9_]+" _cases "${_text}")
    foreach(_case IN LISTS _cases)
      string(REGEX REPLACE "^TEST(_F)?\\([ \t\r\n]*([A-Za-z0-9_]+)[ \t\r\n]*,[ \t\r\n]*([A-Za-z0-9_]+)$" "\\2.\\3"
             _test "${_case}")
      # Only tests the program has (a case compiled out in this build has no entry).
      list(FIND _known "${_test}" _found)
      if(NOT _found EQUAL -1)
        set_tests_properties("${_test}" PROPERTIES LABELS "${_labels}")
      endif()
    endforeach()
  endforeach()
endforeach()
