#include "core/exchange/rezkonv_converter.h"

namespace topfland {

void importRezKonvThroughConverter(ImportContext&) {}

void exportRezKonv(Database&, const std::string&) {}

}  // namespace topfland
