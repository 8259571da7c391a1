# Configures the project with MIVEL_ODR_CHECK in BINARY_DIR and links
# mivel_odr_check. Unoptimised and without debug information, as only the
# link's type comparison matters; the compiler cache, when the environment
# names one, is used as in any build.
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR}
            -DCMAKE_CXX_COMPILER=${COMPILER} -DMIVEL_ODR_CHECK=ON -DBUILD_TESTING=OFF
            -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0
    RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "configuring the one-definition check failed")
endif()
# In parallel with Make too, which would otherwise build one file at a time.
if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
    set(jobs $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
else()
    include(ProcessorCount)
    ProcessorCount(jobs)
endif()
if(jobs LESS 1)
    set(jobs 2)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target mivel_odr_check --parallel ${jobs}
    RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "a name has two different definitions (see the link's errors above), or the build failed")
endif()
