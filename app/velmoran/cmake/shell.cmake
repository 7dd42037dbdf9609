# The shell's libraries.
target_link_libraries(velmoran_app PUBLIC corvak_fonts)
