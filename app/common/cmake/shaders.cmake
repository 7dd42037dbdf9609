# The GPU plots' shader packages, compiled to .qsb for every RHI backend and
# carried as the resource set ":/shaders/".
qt6_add_shaders(corvak_common "corvak_plot_shaders"
    PREFIX "/"
    BASE "${CMAKE_CURRENT_SOURCE_DIR}"
    FILES
        "${CMAKE_CURRENT_SOURCE_DIR}/shaders/timeplot.vert"
        "${CMAKE_CURRENT_SOURCE_DIR}/shaders/timeplot.frag"
        "${CMAKE_CURRENT_SOURCE_DIR}/shaders/xyplot.vert"
        "${CMAKE_CURRENT_SOURCE_DIR}/shaders/xyplot.frag")
