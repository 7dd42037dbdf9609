# Warnings for the project's own targets (generated code is left alone).
function(corvak_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
