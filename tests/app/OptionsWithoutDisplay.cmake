# wavetrak answers its options before the toolkit starts, so they need no display.
# cmake -DPROGRAM=path/to/wavetrak -P OptionsWithoutDisplay.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})

function(expect option code pattern)
    execute_process(COMMAND ${PROGRAM} ${option} RESULT_VARIABLE result OUTPUT_VARIABLE out
                    ERROR_VARIABLE err TIMEOUT 20)
    if(NOT result STREQUAL "${code}" OR NOT "${out}${err}" MATCHES "${pattern}")
        message(FATAL_ERROR "wavetrak ${option}: exit ${result}, wanted ${code} and '${pattern}'\n"
                            "stdout: ${out}\nstderr: ${err}")
    endif()
endfunction()

expect(--help 0 "^usage: wavetrak .*--help ")
expect(--version 0 "^wavetrak [0-9]+\\.[0-9]+")
expect(--no-such-option 2 "unknown option --no-such-option\nusage: wavetrak")
expect("--scpi;0" 2 "--scpi wants a port from 1 to 65535")
expect("--scpi;65536" 2 "--scpi wants a port from 1 to 65535")
