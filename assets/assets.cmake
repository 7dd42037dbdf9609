# The generated assets: the icon set ":/assets/" (glyphs of the icon font, the
# common library's), and the program's own icon and voice cues.
find_package(Qt6 6.4 REQUIRED COMPONENTS Svg)
add_executable(corvak_makeicons "${CMAKE_CURRENT_LIST_DIR}/makeicons.cpp")
corvak_warnings(corvak_makeicons)
target_link_libraries(corvak_makeicons PRIVATE Qt6::Gui Qt6::Svg)

set(corvak_asset_dir "${CMAKE_BINARY_DIR}/generated/assets")
file(MAKE_DIRECTORY "${corvak_asset_dir}")

# corvak_icon_outputs: the PNG files that icons.txt names.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/icons.txt" icon_lines REGEX "^[a-z].*\\.png ")
set(corvak_icon_files)
foreach(line IN LISTS icon_lines)
    string(REGEX MATCH "^[^ ]+" name "${line}")
    set(out "${corvak_asset_dir}/${name}")
    set_source_files_properties("${out}" PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS "${name}")
    list(APPEND corvak_icon_files "${out}")
endforeach()
add_custom_command(OUTPUT ${corvak_icon_files}
    COMMAND corvak_makeicons glyphs "${font_dir}/MaterialSymbolsOutlined.ttf" "${font_icons_qml}"
            "${CMAKE_CURRENT_LIST_DIR}/icons.txt" "${corvak_asset_dir}"
    DEPENDS corvak_makeicons "${CMAKE_CURRENT_LIST_DIR}/icons.txt" "${font_icons_qml}"
            "${font_dir}/MaterialSymbolsOutlined.ttf"
    COMMENT "Drawing the icon set from the icon font"
    VERBATIM)
add_custom_target(corvak_icon_files DEPENDS ${corvak_icon_files})

set(corvak_program_assets
    "${corvak_asset_dir}/velmoran-icon.png"
    "${corvak_asset_dir}/speak-start.wav"
    "${corvak_asset_dir}/speak-stop.wav"
    "${corvak_asset_dir}/speak-connected.wav")
add_custom_command(OUTPUT "${corvak_asset_dir}/velmoran-icon.png"
    COMMAND corvak_makeicons svg "${CMAKE_CURRENT_LIST_DIR}/velmoran-icon.svg" 256
            "${corvak_asset_dir}/velmoran-icon.png"
    DEPENDS corvak_makeicons "${CMAKE_CURRENT_LIST_DIR}/velmoran-icon.svg"
    COMMENT "Drawing the program icon"
    VERBATIM)
add_custom_command(OUTPUT "${corvak_asset_dir}/speak-start.wav" "${corvak_asset_dir}/speak-stop.wav"
                          "${corvak_asset_dir}/speak-connected.wav"
    COMMAND Python3::Interpreter "${CMAKE_CURRENT_LIST_DIR}/generate_sounds.py" "${corvak_asset_dir}"
    DEPENDS "${CMAKE_CURRENT_LIST_DIR}/generate_sounds.py"
    COMMENT "Generating the voice cues"
    VERBATIM)
add_custom_target(corvak_program_asset_files DEPENDS ${corvak_program_assets})
foreach(f IN LISTS corvak_program_assets)
    get_filename_component(name "${f}" NAME)
    set_source_files_properties("${f}" PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS "${name}")
endforeach()

# Set 6, the common library's icons. Stored uncompressed: PNG and WAV gain nothing.
add_library(corvak_icons STATIC "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
set_target_properties(corvak_icons PROPERTIES AUTOMOC OFF)
add_dependencies(corvak_icons corvak_icon_files)
qt_add_resources(corvak_icons corvak_icons PREFIX "/assets" OPTIONS -no-compress FILES ${corvak_icon_files})
target_link_libraries(corvak_icons PUBLIC Qt6::Core)

# Set 3, the program's own assets.
add_library(corvak_program_assets STATIC "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
set_target_properties(corvak_program_assets PROPERTIES AUTOMOC OFF)
add_dependencies(corvak_program_assets corvak_program_asset_files)
qt_add_resources(corvak_program_assets corvak_program_assets PREFIX "/assets" OPTIONS -no-compress
    FILES ${corvak_program_assets})
target_link_libraries(corvak_program_assets PUBLIC Qt6::Core)
