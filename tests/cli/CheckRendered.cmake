# Checks the signature and size of the pictures the render tests wrote.
file(READ ${PNG} png_head LIMIT 8 HEX)
if(NOT png_head STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "not a PNG: ${png_head}")
endif()
# Compressed: the sample's screen is a few kilobytes, not the 247 KB of its raw pixels.
file(SIZE ${PNG} png_size)
if(png_size GREATER 16384)
    message(FATAL_ERROR "the PNG is ${png_size} bytes")
endif()
# At scale 4 the header says 1296 x 1016 pixels.
file(READ ${PNG4} png4_size OFFSET 16 LIMIT 8 HEX)
if(NOT png4_size STREQUAL "00000510000003f8")
    message(FATAL_ERROR "the 4x PNG is not 1296 x 1016: ${png4_size}")
endif()
# The SVG at scale 2, with the sample's two channels and the cursors.
file(READ ${SVG} svg)
foreach(part "width=\"648\" height=\"508\"" "id=\"ch1\"" "id=\"ch2\"" "id=\"cursors\"")
    string(FIND "${svg}" "${part}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the SVG has no ${part}")
    endif()
endforeach()
file(READ ${BMP} bmp_head LIMIT 2)
file(SIZE ${BMP} bmp_size)
if(NOT bmp_head STREQUAL "BM" OR NOT bmp_size EQUAL 246942)
    message(FATAL_ERROR "not the 324 x 254 24-bit bitmap: ${bmp_head}, ${bmp_size} bytes")
endif()

# The options reached the window: the bitmap was drawn with --grid cross --cursor time in
# the default colours (traces and cursors white, grid grey). Rows are stored bottom-up.
function(expect_bmp_pixel x y want)
    math(EXPR offset "54 + ((253 - ${y}) * 324 + ${x}) * 3")
    file(READ ${BMP} bgr OFFSET ${offset} LIMIT 3 HEX)
    if(NOT bgr STREQUAL want)
        message(FATAL_ERROR "pixel ${x},${y} is ${bgr} (blue, green, red), not ${want}")
    endif()
endfunction()
expect_bmp_pixel(100 12 "ffffff")   # the first time cursor at column 100
expect_bmp_pixel(100 9 "000000")    # which stops at the plot's top border
expect_bmp_pixel(162 20 "777777")   # the centre cross
