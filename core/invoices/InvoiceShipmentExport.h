#pragma once
// InvoiceShipmentExport: the export-shipment details of one invoice (letter
// of credit, vessels, ports, marks), a row of [Invoice Shipment Export] keyed
// by the invoice number. Only clients of the library's class interface use it.
#include "core/framework/TableRecord.h"

namespace tol {

#define INVOICESHIPMENTEXPORT_COLUMNS(X)      \
    X("Invoice Number", InvoiceNumber, Text)  \
    X("LC No", LCNo, Text)                    \
    X("Issuing Bank", IssuingBank, Text)      \
    X("Feeder Vessel", FeederVessel, Text)    \
    X("Mother Vessel", MotherVessel, Text)    \
    X("Port Of Loading", PortOfLoading, Text) \
    X("Destination", Destination, Text)       \
    X("Flight", Flight, Text)                 \
    X("Carrier by", Carrierby, Text)          \
    X("Shipping Marks", ShippingMarks, Text)  \
    X("Notes", Notes, Text)

class InvoiceShipmentExportList;
class TOL_API InvoiceShipmentExport : public TableRecord {
    TOL_RECORD(InvoiceShipmentExport, INVOICESHIPMENTEXPORT_COLUMNS)
};
TOL_LIST(InvoiceShipmentExport, INVOICESHIPMENTEXPORT_COLUMNS)

}  // namespace tol
