# A private cupsd with a cups-pdf default queue, started before and stopped after the test
# that prints through a real CUPS queue. Only that test sees it (CUPS_SERVER); every other
# test prints into PDF files and never reaches a printer.
set(MNEMRA_CUPS_DIR ${CMAKE_CURRENT_BINARY_DIR}/cups)
set(MNEMRA_CUPS_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/tests/cups-fixture.sh)
add_test(NAME results_cups_start COMMAND sh ${MNEMRA_CUPS_SCRIPT} start ${MNEMRA_CUPS_DIR})
add_test(NAME results_cups_stop COMMAND sh ${MNEMRA_CUPS_SCRIPT} stop ${MNEMRA_CUPS_DIR})
set_tests_properties(results_cups_start PROPERTIES FIXTURES_SETUP cups RESOURCE_LOCK cups)
set_tests_properties(results_cups_stop PROPERTIES FIXTURES_CLEANUP cups RESOURCE_LOCK cups)
if(TEST results_test_print_cups)
  set_tests_properties(results_test_print_cups PROPERTIES
    FIXTURES_REQUIRED cups RESOURCE_LOCK cups TIMEOUT 120
    ENVIRONMENT "${MNEMRA_TEST_ENV};CUPS_SERVER=${MNEMRA_CUPS_DIR}/cups.sock;MNEMRA_CUPS_DIR=${MNEMRA_CUPS_DIR}")
endif()
