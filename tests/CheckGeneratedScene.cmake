# Runs a scene generator into the build folder and fails unless it writes the committed scene byte
# for byte: the generator, not the JSON, is what people edit.
#   cmake -DGENERATOR=tools/scenes/make_sehir.py -DCOMMITTED=scenes/Sehir.json -DOUT=build/Sehir.json -P ...
execute_process(COMMAND python3 ${GENERATOR} ${OUT} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed (${status}): ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${OUT} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what ${GENERATOR} writes: edit the generator and run it "
                      "(python3 ${GENERATOR}), then commit both. Its output is in ${OUT}.")
endif()
