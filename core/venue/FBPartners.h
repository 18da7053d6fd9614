#pragma once
// FBPartners: one partner of the venue, a row of [FB Partners]: name,
// description, telephone, rate per hour, status, Mamih, grade, place and
// date of birth, two address lines and a bill number.
#include "core/framework/TableRecord.h"

namespace tol {

#define FBPARTNERS_COLUMNS(X)                   \
    X("Partner", Partner, Text)                 \
    X("Partner Name", PartnerName, Text)        \
    X("Description", Description, Text)         \
    X("Telp", Telp, Text)                       \
    X("TarifPerHours", TarifPerHours, Currency) \
    X("Status", Status, Long)                   \
    X("Mamih", Mamih, Text)                     \
    X("Grade", Grade, Text)                     \
    X("TempatLahir", TempatLahir, Text)         \
    X("TglLahir", TglLahir, Date)               \
    X("Alamat1", Alamat1, Text)                 \
    X("Alamat2", Alamat2, Text)                 \
    X("Nota", Nota, Text)

class FBPartnersList;
class TOL_API FBPartners : public TableRecord {
    TOL_RECORD(FBPartners, FBPARTNERS_COLUMNS)
};
TOL_LIST(FBPartners, FBPARTNERS_COLUMNS)

}  // namespace tol
