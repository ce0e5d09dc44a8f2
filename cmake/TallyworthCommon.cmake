# Settings every target of the project shares: language level, warnings and
# the Qt strictness switches.
add_library(tallyworth_common INTERFACE)
target_compile_features(tallyworth_common INTERFACE cxx_std_17)
target_compile_definitions(tallyworth_common INTERFACE
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_CAST_TO_ASCII
    QT_NO_FOREACH
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(tallyworth_common INTERFACE
        -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
        -Wcast-align -Woverloaded-virtual -Wformat=2)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(tallyworth_common INTERFACE -Wshadow=local)
    else()
        # Qt's logging macros (qCDebug(category) with nothing after it) are
        # variadic macros called without variadic arguments, which clang's
        # pedantic mode reports in every file that logs.
        target_compile_options(tallyworth_common INTERFACE
            -Wshadow-uncaptured-local -Wno-gnu-zero-variadic-macro-arguments)
    endif()
    if(TALLYWORTH_WERROR)
        target_compile_options(tallyworth_common INTERFACE -Werror)
    endif()
endif()

# Address and undefined-behaviour checks for everything we compile (Qt itself
# stays uninstrumented). Undefined behaviour aborts instead of printing and
# going on, so that any report fails the test that caused it.
if(TALLYWORTH_SANITIZE)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "TALLYWORTH_SANITIZE needs GCC or clang")
    endif()
    set(_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    target_compile_options(tallyworth_common INTERFACE ${_sanitizers} -fno-omit-frame-pointer)
    target_link_options(tallyworth_common INTERFACE ${_sanitizers})
    target_compile_definitions(tallyworth_common INTERFACE TALLYWORTH_SANITIZED)
endif()

# tallyworth_add_test(NAME SOURCES a.cpp ... LIBS lib ... [GUI] [NET] [TIMEOUT s])
# One executable per test class. GUI tests run on the offscreen platform.
function(tallyworth_add_test name)
    cmake_parse_arguments(ARG "GUI;NET" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tallyworth_common Qt6::Test ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set(labels unit)
    if(ARG_GUI)
        set(labels gui)
    endif()
    if(ARG_NET)
        list(APPEND labels net)
    endif()
    list(APPEND labels ${ARG_LABELS})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS "${labels}"
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LC_ALL=C.UTF-8")
endfunction()

# tallyworth_layer_library(NAME SOURCES...): a static library, or an empty
# interface library while the folder has no sources yet, so that targets
# above it can already link it by name.
function(tallyworth_layer_library name)
    set(sources ${ARGN})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${ARGN})
        set_target_properties(${name} PROPERTIES TALLYWORTH_KIND static)
    else()
        add_library(${name} INTERFACE)
    endif()
endfunction()

# Like target_link_libraries with PUBLIC, for either kind of layer library.
function(tallyworth_layer_link name)
    get_target_property(type ${name} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        string(REPLACE "PRIVATE" "INTERFACE" args "${ARGN}")
        string(REPLACE "PUBLIC" "INTERFACE" args "${args}")
        target_link_libraries(${name} ${args})
    else()
        target_link_libraries(${name} ${ARGN})
    endif()
endfunction()

function(tallyworth_layer_include name)
    get_target_property(type ${name} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${name} INTERFACE ${ARGN})
    else()
        target_include_directories(${name} PUBLIC ${ARGN})
    endif()
endfunction()
