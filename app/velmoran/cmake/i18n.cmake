# The user interface's message catalogues, compiled into "i18n" beside the
# executable, where the translation loader reads them.
file(GLOB velmoran_catalogues CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/i18n/*.ts")
set_source_files_properties(${velmoran_catalogues} PROPERTIES OUTPUT_LOCATION "${VELMORAN_RUNTIME_DIR}/i18n")
qt_add_lrelease(velmoran TS_FILES ${velmoran_catalogues} NO_GLOBAL_TARGET OPTIONS -silent)
