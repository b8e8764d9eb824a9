# The shipped template rows (data/templates/*.tsv) are compiled into pel_data: a build step turns the
# files into byte arrays of a generated source, rerun whenever a file changes; adding or removing a
# file reconfigures through the glob.
file(GLOB PELONAR_TEMPLATE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/templates/*.tsv)
list(SORT PELONAR_TEMPLATE_FILES)
set(PELONAR_TEMPLATES_CPP ${CMAKE_CURRENT_BINARY_DIR}/EmbeddedTemplates.cpp)
add_custom_command(
  OUTPUT ${PELONAR_TEMPLATES_CPP}
  COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${PELONAR_TEMPLATES_CPP}" "-DFILES=${PELONAR_TEMPLATE_FILES}"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/EmbedTemplates.cmake
  DEPENDS ${PELONAR_TEMPLATE_FILES} ${CMAKE_CURRENT_SOURCE_DIR}/EmbedTemplates.cmake
  COMMENT "Embedding the template data files"
  VERBATIM)
target_sources(pel_data PRIVATE ${PELONAR_TEMPLATES_CPP})
