# A picture embedded in the graphics tests, as a program embeds its own.
sv_resources(test_graphics TYPE RCDATA FILES ${PROJECT_SOURCE_DIR}/app/main/artwork/sine.jpg
             NAMES SinePicture)
