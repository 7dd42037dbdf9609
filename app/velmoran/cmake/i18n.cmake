# The user interface's message catalogues, compiled into "i18n" beside the
# executable, where the translation loader reads them. The program's own
# catalogues also travel in the executable under ":/i18n/velmoran/".
corvak_add_catalogues(velmoran_app OUTPUT_DIR "${VELMORAN_RUNTIME_DIR}/i18n" QM_FILES_VAR velmoran_qm_files)
list(FILTER velmoran_qm_files INCLUDE REGEX "/velmoran_[a-z]+\\.qm$")
foreach(qm IN LISTS velmoran_qm_files)
    get_filename_component(qm_name "${qm}" NAME)
    set_source_files_properties("${qm}" PROPERTIES QT_RESOURCE_ALIAS "${qm_name}")
endforeach()
qt_add_resources(velmoran_app velmoran_catalogues PREFIX "/i18n/velmoran" FILES ${velmoran_qm_files})
