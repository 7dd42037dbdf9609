# The font resource set ":/fonts/". Every file comes from a Debian or npm
# package that scripts/bootstrap installs: TrueType files are taken as they
# are, WOFF2 files are unpacked to TrueType with woff2_decompress. Each is
# carried under the name the program loads it by.
set(npm_root "${PROJECT_SOURCE_DIR}/.deps/npm/node_modules")
set(fontsource "${npm_root}/@fontsource-variable")

# resource name | packaged source
set(corvak_font_table
    "MaterialIconsOutlined-Regular.otf|${npm_root}/material-icons/iconfont/material-icons-outlined.woff2"
    "MaterialSymbolsOutlined.ttf|${npm_root}/material-symbols/material-symbols-outlined.woff2"
    "Exo2-VariableFont_wght.ttf|${fontsource}/exo-2/files/exo-2-latin-wght-normal.woff2"
    "Exo2-Italic-VariableFont_wght.ttf|${fontsource}/exo-2/files/exo-2-latin-wght-italic.woff2"
    "Inconsolata-VariableFont_wdth,wght.ttf|${fontsource}/inconsolata/files/inconsolata-latin-standard-normal.woff2"
    "Inter-VariableFont_opsz,wght.ttf|/usr/share/fonts/truetype/inter-vf/Inter-roman.var.ttf"
    "Inter-Italic-VariableFont_opsz,wght.ttf|/usr/share/fonts/truetype/inter-vf/Inter-italic.var.ttf"
    "JetBrainsMono-VariableFont_wght.ttf|${fontsource}/jetbrains-mono/files/jetbrains-mono-latin-wght-normal.woff2"
    "JetBrainsMono-Italic-VariableFont_wght.ttf|${fontsource}/jetbrains-mono/files/jetbrains-mono-latin-wght-italic.woff2"
    # carried, never loaded
    "B612-Regular.ttf|${npm_root}/@fontsource/b612/files/b612-latin-400-normal.woff2"
    "B612-Bold.ttf|${npm_root}/@fontsource/b612/files/b612-latin-700-normal.woff2"
    "B612-Italic.ttf|${npm_root}/@fontsource/b612/files/b612-latin-400-italic.woff2"
    "B612-BoldItalic.ttf|${npm_root}/@fontsource/b612/files/b612-latin-700-italic.woff2"
    "B612Mono-Regular.ttf|${npm_root}/@fontsource/b612-mono/files/b612-mono-latin-400-normal.woff2"
    "B612Mono-Bold.ttf|${npm_root}/@fontsource/b612-mono/files/b612-mono-latin-700-normal.woff2"
    "B612Mono-Italic.ttf|${npm_root}/@fontsource/b612-mono/files/b612-mono-latin-400-italic.woff2"
    "B612Mono-BoldItalic.ttf|${npm_root}/@fontsource/b612-mono/files/b612-mono-latin-700-italic.woff2"
    "Roboto-VariableFont_wdth,wght.ttf|${fontsource}/roboto/files/roboto-latin-standard-normal.woff2"
    "Roboto-Italic-VariableFont_wdth,wght.ttf|${fontsource}/roboto/files/roboto-latin-standard-italic.woff2"
    "RobotoMono-VariableFont_wght.ttf|${fontsource}/roboto-mono/files/roboto-mono-latin-wght-normal.woff2"
    "RobotoMono-Italic-VariableFont_wght.ttf|${fontsource}/roboto-mono/files/roboto-mono-latin-wght-italic.woff2")

find_program(WOFF2_DECOMPRESS woff2_decompress REQUIRED)
set(font_dir "${CMAKE_BINARY_DIR}/fonts")
file(MAKE_DIRECTORY "${font_dir}/unpack")
set(font_files)
set(i 0)
foreach(entry IN LISTS corvak_font_table)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 source)
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "Font source ${source} is missing: run scripts/bootstrap")
    endif()
    set(out "${font_dir}/${name}")
    if(source MATCHES "\\.woff2$")
        set(packed "${font_dir}/unpack/f${i}.woff2")
        add_custom_command(OUTPUT "${out}"
            COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${packed}"
            COMMAND ${WOFF2_DECOMPRESS} "${packed}"
            COMMAND ${CMAKE_COMMAND} -E rename "${font_dir}/unpack/f${i}.ttf" "${out}"
            DEPENDS "${source}"
            COMMENT "Unpacking font ${name}"
            VERBATIM)
    else()
        add_custom_command(OUTPUT "${out}"
            COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${out}"
            DEPENDS "${source}"
            COMMENT "Copying font ${name}"
            VERBATIM)
    endif()
    set_source_files_properties("${out}" PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS "${name}")
    list(APPEND font_files "${out}")
    math(EXPR i "${i} + 1")
endforeach()

add_custom_target(corvak_font_files DEPENDS ${font_files})
add_library(corvak_fonts STATIC "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
set_target_properties(corvak_fonts PROPERTIES AUTOMOC OFF)
add_dependencies(corvak_fonts corvak_font_files)
qt_add_resources(corvak_fonts corvak_fonts PREFIX "/fonts" FILES ${font_files})
target_link_libraries(corvak_fonts PUBLIC Qt6::Core)

# The FontIcons singleton: every icon name of the icon font with its code point,
# read from the font's own ligature table and character map.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(fonttools_python "")
foreach(candidate "${Python3_EXECUTABLE}" /usr/bin/python3)
    execute_process(COMMAND "${candidate}" -c "import fontTools" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(rc EQUAL 0)
        set(fonttools_python "${candidate}")
        break()
    endif()
endforeach()
if(NOT fonttools_python)
    message(FATAL_ERROR "No python3 with fontTools (python3-fonttools): run scripts/bootstrap")
endif()
set(font_icons_qml "${CMAKE_BINARY_DIR}/generated/fonts/FontIcons.qml")
add_custom_command(OUTPUT "${font_icons_qml}"
    COMMAND "${fonttools_python}" "${CMAKE_CURRENT_LIST_DIR}/generate_fonticons.py"
            "${font_dir}/MaterialSymbolsOutlined.ttf" "${font_icons_qml}"
    DEPENDS "${font_dir}/MaterialSymbolsOutlined.ttf" "${CMAKE_CURRENT_LIST_DIR}/generate_fonticons.py"
    COMMENT "Generating FontIcons.qml from the icon font"
    VERBATIM)
add_custom_target(corvak_font_icons DEPENDS "${font_icons_qml}")
corvak_add_generated_qml(FILE "${font_icons_qml}" ALIAS UIComponents/FontIcons.qml DEPENDS corvak_font_icons)
