#pragma once
// ADO constants with their original values (stored settings and callers use the numbers).
namespace ado {

enum CursorTypeEnum {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3
};
enum LockTypeEnum {
    adLockUnspecified = -1,
    adLockReadOnly = 1,
    adLockPessimistic = 2,
    adLockOptimistic = 3,
    adLockBatchOptimistic = 4
};
enum CursorLocationEnum { adUseNone = 1, adUseServer = 2, adUseClient = 3 };
enum ObjectStateEnum { adStateClosed = 0, adStateOpen = 1 };
enum CommandTypeEnum {
    adCmdUnspecified = -1,
    adCmdText = 1,
    adCmdTable = 2,
    adCmdStoredProc = 4,
    adCmdUnknown = 8,
    adExecuteNoRecords = 128
};
enum EditModeEnum { adEditNone = 0, adEditInProgress = 1, adEditAdd = 2, adEditDelete = 4 };
enum SearchDirectionEnum { adSearchBackward = -1, adSearchForward = 1 };
enum BookmarkEnum { adBookmarkCurrent = 0, adBookmarkFirst = 1, adBookmarkLast = 2 };
enum DataTypeEnum {
    adEmpty = 0,
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBSTR = 8,
    adBoolean = 11,
    adVariant = 12,
    adDecimal = 14,
    adUnsignedTinyInt = 17,
    adBigInt = 20,
    adGUID = 72,
    adBinary = 128,
    adChar = 129,
    adWChar = 130,
    adNumeric = 131,
    adDBDate = 133,
    adDBTimeStamp = 135,
    adVarChar = 200,
    adLongVarChar = 201,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adVarBinary = 204,
    adLongVarBinary = 205,
};

// Error numbers raised by this layer (ado::Error::Number). They follow the
// original's HRESULT values where callers look at them.
enum ErrorValueEnum : long {
    adErrObjectClosed = 3704,         // "Operation is not allowed when the object is closed."
    adErrObjectOpen = 3705,           // "Operation is not allowed when the object is open."
    adErrNoCurrentRecord = 3021,      // "Either BOF or EOF is True, or the current record has been deleted."
    adErrItemNotFound = 3265,         // "Item cannot be found in the collection..."
    adErrFeatureNotAvailable = 3251,  // "...provider does not support the necessary interface" (read-only recordset)
    adErrProviderNotFound = 3706,
    adErrInvalidConnection = 3709,
    dbErrSyntax = -2147217900,         // the provider's error for a statement that fails
    dbErrFileNotFound = -2147467259,   // "Could not find file '...'" / unspecified provider error
    dbErrFail = -2147467259,           // a statement that the engine refuses while running (duplicate key...)
    dbErrTableNotFound = -2147217865,  // the input table or query cannot be found
    dbErrNoValue = -2147217904,        // "No value given for one or more required parameters." (unknown column)
    dbErrRowNotFound = -2147217864,    // "Row cannot be located for updating."
    dbErrTimeout = -2147217871,        // "Query timeout expired": the server gave no answer in time
    dbErrAuthFailed = -2147217843,     // "Authentication failed.": the server refused the user name or password
    dbErrTypeMismatch = -2147352571,   // "Type mismatch." (a value that does not fit its field)
    dbErrUnrecognizedDatabase = 3343,  // "Unrecognized database format": a server database without the system's tables
    adErrNoTransaction = -2147168242,  // "No transaction is active."
    adErrIllegalOperation = 3219,      // "Operation is not allowed in this context."
};

}  // namespace ado
