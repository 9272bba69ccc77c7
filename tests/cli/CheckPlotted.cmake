# Checks the trend plots the plot tests wrote: a PNG of 720 x 360 pixels and an SVG of that
# size with the line and both axes' labels.
file(READ ${PNG} png_head LIMIT 8 HEX)
if(NOT png_head STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "not a PNG: ${png_head}")
endif()
file(READ ${PNG} png_size OFFSET 16 LIMIT 8 HEX)
if(NOT png_size STREQUAL "000002d000000168")
    message(FATAL_ERROR "the PNG is not 720 x 360: ${png_size}")
endif()
file(READ ${SVG} svg)
foreach(part "width=\"720\" height=\"360\"" "id=\"line\"" "<polyline" ">1000.0 Hz</text>"
        ">CH1 FREQ. (Hz)</text>" ">40 s</text>")
    string(FIND "${svg}" "${part}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the SVG has no ${part}")
    endif()
endforeach()
