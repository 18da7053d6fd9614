/*
 * Holds the schema statements as two constant lists, one that creates tables and a view and one
 * that adds columns to existing tables. Nothing is executed here: a caller takes a list, picks
 * entries by selector, sends their statements in order and treats an error as the entry's onError
 * says. Both lists are built on first call and shared by reference from then on, so every caller
 * sees the same entries.
 */
#include "core/framework/TableScripts.h"

namespace tol {

using OnError = TableScript::OnError;

// Because selectors are compared exactly, a name that comes in two spellings needs both listed, as
// FB_TABLES and FB_Tables are. A selector is also independent of the name inside the SQL:
// "Inventory WareHouse" picks the statement that creates [Inventory Warehouse].
// CreateFBPartnersCode and CreateFBSession have empty selector lists, so no name picks them. Only
// CreateTmpCoa ignores errors; the other entries leave onError out and get Raise.
const std::vector<TableScript>& CreationScripts() {
    // Entries are filled by position: procedure, selectors, statements, onError, so the order must
    // follow the struct. Neighbouring string literals join into one statement, which is why pieces
    // end in a space, while a comma starts the next statement. CreateFBSession has three: the
    // table first, then the two rows that need it. The struct keeps bare pointers, so texts must
    // be literals or otherwise outlive the list.
    static const std::vector<TableScript> scripts = {
        {"CreateTmpRecvStock",
         {"TMP_RECV_STOCK"},
         {"CREATE TABLE TMP_RECV_STOCK(NoBukti Text(50), Tanggal Date, KodePO Text(50), Gudang Text(50), "
          "KodeSupplier Text(50), NamaSupplier Text(50), ItemNumber Text(50), ItemDesc Text(50), Qty Single, "
          "Satuan Text(50), QtyTerima Single)"}},
        {"CreateTmpKartuHutang",
         {"TMP_KARTU_HUTANG"},
         {"CREATE TABLE TMP_KARTU_HUTANG([Supplier Number] Text(50), [Supplier] Text(250), [TxnDate] Date, "
          "[DocType] Text(50), [Document] Text(50), [Amount] Integer, [Saldo] Text(50))"}},
        {"CreateTmpKartuPiutang",
         {"TMP_KARTU_PIUTANG"},
         {"CREATE TABLE TMP_KARTU_PIUTANG([Customer Number] Text(50), [Customer] Text(250), [TxnDate] Date, "
          "[DocType] Text(50), [Document] Text(50), [Amount] Integer, [Saldo] Text(50))"}},
        {"CreateSupplierBeginningBalance",
         {"Supplier Beginning Balance"},
         {"CREATE TABLE `Supplier Beginning Balance`(`Tanggal` Date, `Supplier Number` text(50), "
          "`Hutang Awal` Currency, `Hutang` Currency, `Hutang Akhir` currency)"}},
        {"CreateCustomerBeginningBalance",
         {"Customer Beginning Balance"},
         {"CREATE TABLE `Customer Beginning Balance`(`Tanggal` Date, `Customer Number` text(50), "
          "`Piutang Awal` Currency, `Piutang` Currency, `Piutang Akhir` currency)"}},
        {"CreateTmpRptPO",
         {"TMP_RPT_PO"},
         {"CREATE TABLE `TMP_RPT_PO`(`PONumber` Text(50), `PODate` Date, `SupplierNumber` Text(50), "
          "`POAmount` Currency, `ItemNumber` Text(50), `Qty` Single, `Unit` Text(50), `Price` Currency, "
          "`QtyRecvd` Single, `DateRecvd` date, `TotalPrice` currency)"}},
        {"CreateCrdbMemoDtl",
         {"CRDB_MEMO_DTL"},
         {"CREATE TABLE `CRDB_MEMO_DTL`(`LineID` long, `KodeCrDb` Text(15), `AccountID` Long, `Amount` currency)"}},
        {"CreateCrdbMemo",
         {"CRDB_MEMO"},
         {"CREATE TABLE `CRDB_MEMO`(`LineNumber` Long, `TransType` text(50), `Tanggal` Date, `DocNumber` text(50), "
          "`Amount` currency, `Keterangan` Text(100) Null)"}},
        {"", {"Purchase Order Lineitems"}, {}},  // selected, runs nothing
        {"CreateFBTables", {"FB_TABLES", "FB_Tables"}, {"CREATE TABLE FB_TABLES(TableNo  TEXT(50))"}},
        {"CreateFBPartners",
         {"FB Partners"},
         {"CREATE TABLE `FB Partners`(`Invoice Number` Text(50), `Partner ID` text(50), `Partner Name` text(50), "
          "`Mamih` text(50), `Tarif` currency, `Dept` text(50))"}},
        {"CreateInventoryWarehouse",
         {"Inventory WareHouse"},
         {"CREATE TABLE [Inventory Warehouse]([Item Number] Text(50), [Warehouse Code] Text(50), [Quantity] Long)"}},
        {"CreateInvLineDetailView",
         {"InvLine Detail"},
         {"CREATE VIEW `InvLine Detail` AS Select *,Invoice.* from Invoice LEFT JOIN [Invoice Lineitems] "
          "ON Invoice.[Invoice Number]=[Invoice Lineitems].[Invoice Number] "}},
        {"CreateBillHeader",
         {"Bill Header"},
         {"CREATE TABLE [Bill Header]([Bill ID] Text(50), [Customer Number] text(50), [Bill Date] date, "
          "[Amount] currency)"}},
        {"CreateBillDetail",
         {"Bill Detail"},
         {"CREATE TABLE [Bill Detail]([Bill ID] text(50), [No] integer, [Tanggal] date, [Invoice Number] text(50), "
          "[Keterangan] text(100), [Amount] currency, [Tgl Jatuh Tempo] date)"}},
        {"CreateKendaraan",
         {"Kendaraan"},
         {"CREATE TABLE Kendaraan([Kode] text(50), [Nomor Plat] text(50), [Kapasitas] text(50), "
          "[Nama Supir] text(50))"}},
        {"CreateTmpCoa",
         {"TMP_COA"},
         {"CREATE TABLE TMP_COA([Account ID] Text, [Account] text, [Account Description] text, [Debit] currency, "
          "[Credit] currency, [Level] integer)"},
         OnError::Ignore},
        {"CreateFBPartnersCode",
         {},
         {"CREATE TABLE `FB Partners Code`(`Partner Name` Text(50), `Dept` Text(50), `Session` Text(50), "
          "`Price` Currency)"}},
        {"CreateFBSession",
         {},
         {"CREATE TABLE `FB Session`(`Ses Code` Text(50), `Description` Text(100))",
          "INSERT INTO `FB Session` VALUES ('Regular','Regular time from monday-Saturday')",
          "INSERT INTO `FB Session` VALUES ('Happy Hour','Happy hour time only Monday')"}},
    };
    return scripts;
}

// Adding a column that a table already has is an error in the database, so onError decides what a
// repeated run does: AlterFBRoomReservation and AlterCustomers pass over it,
// AlterPurchaseOrderLineitems uses ShowBox, and AlterFBRoom, with no mode given, raises. The
// selector "Purchase Order Lineitems" stands in both lists; the creation entry has no statements,
// so only the one here changes that table.
const std::vector<TableScript>& AlterationScripts() {
    static const std::vector<TableScript> scripts = {
        {"AlterFBRoomReservation",
         {"FB Room Reservation"},
         {"ALTER TABLE `FB Room Reservation` ADD `Total Person` Integer, `Session` Text(50), `Cewek` Text(50) Null, "
          "`Mamih` Text(50) Null, `Jenis Bayar` Integer, `Jumlah Bayar` Currency, `Resv Status` Integer, "
          "`FixedFlag` YesNo, `Dept` Text(50)"},
         OnError::Ignore},
        {"AlterFBRoom", {"FB Room"}, {"ALTER TABLE `FB Room` ADD `Dept` Text(50)"}},
        {"AlterPurchaseOrderLineitems",
         {"Purchase Order Lineitems"},
         {"ALTER TABLE `Purchase Order Lineitems` ADD `Multi Unit` Text(50), `MU Qty` Single, `MU Harga` Currency"},
         OnError::ShowBox},
        {"AlterCustomers", {"Customers"}, {"ALTER TABLE `Customers` ADD `NPWP` Text(50)"}, OnError::Ignore},
    };
    return scripts;
}

}  // namespace tol
