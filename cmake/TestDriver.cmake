# A test driver is compiled without optimisation even in optimised builds: optimising its
# thousands of expanded assertions took half of the build and made no test faster. The
# code under test keeps its optimisation in its own libraries.
function(wavetrak_test_driver target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O0>)
endfunction()
