# The kinds of target in this project. Each takes every source file below its folder, so adding a file needs no
# change here or there.

# Headers of Qt and Boost are parsed once, in the three targets below; every other target reuses one of them.
function(zarn_add_header_cache name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(base_headers
    <algorithm> <array> <chrono> <coroutine> <functional> <list> <map> <memory> <optional> <set> <vector>
    <QDateTime> <QDir> <QHash> <QObject> <QString> <QUrl> <QVariant>
    <boost/describe.hpp> <boost/json/value.hpp> <boost/mp11/algorithm.hpp>)
set(client_links Qt6::Quick Qt6::Network Boost::json)
set(client_headers ${base_headers} <any> <QAbstractListModel> <QColor> <QImage> <QPointer> <QQmlEngine> <QQuickItem>)

zarn_add_header_cache(zarn_base_headers HEADERS ${base_headers} LINKS Qt6::Core Boost::json)
zarn_add_header_cache(zarn_client_headers HEADERS ${client_headers} LINKS ${client_links})
zarn_add_header_cache(zarn_test_headers HEADERS ${client_headers} <gmock/gmock.h> LINKS ${client_links} GTest::gmock)

# Lists the files below the current folder (or below its FOLDERS) that match PATTERNS, less those in EXCLUDE.
function(zarn_find_files result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PATTERNS;FOLDERS;EXCLUDE")
    set(globs ${arg_PATTERNS})
    if(arg_FOLDERS)
        set(globs)
        foreach(folder IN LISTS arg_FOLDERS)
            list(TRANSFORM arg_PATTERNS PREPEND ${folder}/ OUTPUT_VARIABLE inside)
            list(APPEND globs ${inside})
        endforeach()
    endif()
    file(GLOB_RECURSE files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${globs})
    foreach(excluded IN LISTS arg_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "^${excluded}(/|$)")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# A library that needs no more of Qt than Qt Core: the server's code, and what the client shares with it.
function(zarn_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCLUDE;LINKS")
    zarn_find_files(sources PATTERNS *.cpp *.h FOLDERS ${arg_FOLDERS} EXCLUDE ${arg_EXCLUDE})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC Qt6::Core Boost::json ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM zarn_base_headers)
endfunction()

# Most of the time that a file takes goes into the headers which all of them share. So the files of one subfolder are
# compiled as one, and their private names must differ; so are the compiled views.
function(zarn_compile_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(source MATCHES "/qmlcache/.*_qml\\.cpp$")
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP views)
        elseif(source MATCHES "^([a-z_]+)/.*\\.cpp$")
            set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${CMAKE_MATCH_1})
        endif()
    endforeach()
endfunction()

# One folder of src/: the library zarn_<folder> and the QML module Zarn.<Name>. Views lie below qml/, in any
# subfolders, and are known by their file name alone.
function(zarn_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;EXCLUDE;LINKS")
    string(TOLOWER zarn_${name} target)
    zarn_find_files(sources PATTERNS *.cpp *.h EXCLUDE ${arg_EXCLUDE})
    zarn_find_files(views PATTERNS *.qml)

    foreach(view IN LISTS views)
        cmake_path(GET view FILENAME file)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${file})
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    add_library(${target} STATIC ${sources})
    set(dependencies QtQuick)
    foreach(used IN LISTS arg_USES)
        string(TOLOWER zarn_${used} library)
        target_link_libraries(${target} PUBLIC ${library})
        list(APPEND dependencies Zarn.${used})
    endforeach()
    target_link_libraries(${target} PUBLIC ${client_links} ${arg_LINKS})
    target_precompile_headers(${target} REUSE_FROM zarn_client_headers)

    # Left to itself, moc overlooks a new header until one that it already knows changes.
    if(NOT "${sources}" STREQUAL "${${target}_known_sources}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_known_sources "${sources}" CACHE INTERNAL "")
    endif()

    # The generated registration includes headers by their file name alone.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()

    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target}
        URI Zarn.${name}
        VERSION 1.0
        RESOURCE_PREFIX /
        OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Zarn/${name}
        IMPORT_PATH ${CMAKE_BINARY_DIR}/qml
        DEPENDENCIES ${dependencies}
        QML_FILES ${views}
        NO_LINT)
    set_property(GLOBAL APPEND PROPERTY ZARN_QML_PLUGINS ${target}plugin)
    zarn_compile_by_folder(${target})
endfunction()

# One folder of tests/: the program build/tests/<name>_tests.
function(zarn_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    zarn_find_files(sources PATTERNS *.cpp *.h)
    add_executable(${name}_tests ${sources})
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests AUTOMOC OFF)
    target_link_libraries(${name}_tests PRIVATE zarn_test_main ${arg_LINKS})
    target_precompile_headers(${name}_tests REUSE_FROM zarn_test_headers)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
