# Small helpers so that adding a library or a test suite is one line.

# qem_add_logic_library(NAME DEPENDS dep...): a Qt-free static library from every
# .cpp in the calling folder that is not a widget source (see qem_subsystem_sources).
function(qem_add_logic_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# qem_add_gtest_suite(NAME SOURCES ... DEPENDS ...): one GoogleTest binary, registered with CTest.
function(qem_add_gtest_suite name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE QEM_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
                                             QEM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# qem_add_qtest(NAME SOURCES ... DEPENDS ...): one Qt Test binary, run offscreen.
function(qem_add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} Qt6::Test Qt6::Widgets)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE QEM_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
                                             QEM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Each subsystem folder holds its logic and, beside it, its screens. A file whose
# name ends in Screen, Window, Viewer, Dialog or Widget (.cpp) is a Qt widget, and
# one ending in Screens makes screens (the application's table of them); both go
# into qem_gui, as do the Qt-side files the folder names in `qt_side` (file
# names, e.g. HelpDesk.cpp); everything else is logic and stays Qt-free.
function(qem_subsystem_sources out_logic out_widgets qt_side)
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(logic "")
  set(widgets "")
  foreach(f IN LISTS all)
    get_filename_component(stem ${f} NAME_WE)
    get_filename_component(name ${f} NAME)
    if(stem MATCHES "(Screen|Screens|Window|Viewer|Dialog|Widget)$" OR name IN_LIST qt_side)
      list(APPEND widgets ${f})
    else()
      list(APPEND logic ${f})
    endif()
  endforeach()
  set(${out_logic} ${logic} PARENT_SCOPE)
  set(${out_widgets} ${widgets} PARENT_SCOPE)
endfunction()

# qem_add_subsystem(NAME [QT_SIDE file.cpp...] DEPENDS dep...): the folder's logic
# becomes library NAME, its widgets and QT_SIDE files join qem_gui.
function(qem_add_subsystem name)
  cmake_parse_arguments(ARG "" "" "QT_SIDE;DEPENDS" ${ARGN})
  foreach(f IN LISTS ARG_QT_SIDE)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${f})
      message(FATAL_ERROR "${name}: QT_SIDE names ${f}, which is not in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
  endforeach()
  qem_subsystem_sources(logic widgets "${ARG_QT_SIDE}")
  if(logic)
    qem_add_logic_library(${name} SOURCES ${logic} DEPENDS ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
  if(QEM_BUILD_GUI AND widgets)
    target_sources(qem_gui PRIVATE ${widgets})
  endif()
endfunction()
