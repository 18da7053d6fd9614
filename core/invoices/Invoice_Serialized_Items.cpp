/*
 * Defines the serial-number record with its table, key and identifiers, and hands over a
 * departures function that adjusts the setter name of one column.
 */
#include "core/invoices/Invoice_Serialized_Items.h"

namespace tol {

// The field setter by name knows the comment by its column's spelling.
static void Invoice_Serialized_ItemsDepartures(TableDef& d) { d.col("comments").setName = "comments"; }

// No .keyAutoNumber is set, unlike for InvoiceLineitems: the [ID] comes from the object, so a
// caller sets it before adding a row.
TOL_DEFINE_RECORD(Invoice_Serialized_Items, INVOICE_SERIALIZED_ITEMS_COLUMNS, .table = "Invoice_Serialized_Items",
                  .key = "ID", .clsid = "{A539DC77-69B9-4F52-AB55-38DF2F9CAF43}",
                  .iid = "{FC1CE733-2CEC-4F9E-9D2F-F1C57DEFD270}",
                  .eventsIid = "{8616935C-7628-4D4B-A237-B89D5899D631}",
                  .listClsid = "{9DE59CA6-45E1-4746-9E7D-DC3DC347E42A}",
                  .listIid = "{0D9DF685-C1B7-48EA-8042-90CFCEBF71FB}",
                  .listEventsIid = "{3B1FD340-FD1B-4507-A135-5F91879412A6}",
                  .departures = Invoice_Serialized_ItemsDepartures)

}  // namespace tol
