/*
 * Starts the page's program and passes on QuintaraPage::Main's status.
 */
#include "main/page/QuintaraPage.h"

int main(int argc, char** argv) {
    return Corvane::Quintara::Runner::QuintaraPage::Main(argc, argv);
}
