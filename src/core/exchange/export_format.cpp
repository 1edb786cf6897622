/*
 * Turns the choice in the save dialog into a format and hands the export to the writer for that
 * format.
 */
#include "core/exchange/export_format.h"

#include "core/exchange/bs_writer.h"
#include "core/exchange/meal_master_writer.h"
#include "core/exchange/rezkonv_converter.h"

namespace topfland {

// The numbers can't simply be cast to ExportFormat: filter 2 is RezKonv, whose value is 3, and
// filter 3 is B&S, whose value is 2.
ExportFormat exportFormatOfFilter(int filterIndex) {
    switch (filterIndex) {
        case 1:
            return ExportFormat::mealMaster;
        case 2:
            return ExportFormat::rezKonv;
        case 3:
            return ExportFormat::bs;
        default:
            return ExportFormat::none;
    }
}

// With ExportFormat::none no writer runs, so fileName is left untouched.
void exportMarked(Database& db, const Settings& settings, ExportFormat format,
                  const std::string& fileName) {
    switch (format) {
        case ExportFormat::mealMaster:
            exportMealMaster(db, true, fileName, kAllMarked);
            break;
        case ExportFormat::bs:
            exportBs(db, fileName);
            break;
        case ExportFormat::rezKonv:
            exportRezKonv(db, settings, fileName);
            break;
        case ExportFormat::none:
            break;
    }
}

}  // namespace topfland
