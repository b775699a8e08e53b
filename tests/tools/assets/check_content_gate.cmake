# Runs the asset tool on a copy of the content tables with a misspelt transport and checks that
# it fails with the validator's message and writes no asset tree.
# -DTOOL=wy_make_assets -DSOURCE=<repository> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/data/content DESTINATION ${WORK})
file(READ ${WORK}/content/stages.json stages)
string(REPLACE "\"logger\", \"hydro_hammer\"" "\"loger\", \"hydro_hammer\"" stages "${stages}")
file(WRITE ${WORK}/content/stages.json "${stages}")
execute_process(
  COMMAND ${TOOL} --data ${SOURCE}/data/assets --assets ${WORK}/assets --packs ${WORK}/packs
          --voices ${SOURCE}/data/voices/vocabulary.json --content ${WORK}/content
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(rc EQUAL 0)
  message(FATAL_ERROR "the tool built assets from a misspelt table")
endif()
if(NOT err MATCHES "stages.json: house 0: transport 'loger' has no row")
  message(FATAL_ERROR "the tool failed without the validator's message: ${err}")
endif()
if(EXISTS ${WORK}/assets OR EXISTS ${WORK}/packs)
  message(FATAL_ERROR "the tool wrote files before failing")
endif()
file(REMOVE_RECURSE ${WORK})
