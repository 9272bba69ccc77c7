# Checks the signature and size of the pictures the render tests wrote.
file(READ ${PNG} png_head LIMIT 8 HEX)
if(NOT png_head STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "not a PNG: ${png_head}")
endif()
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
