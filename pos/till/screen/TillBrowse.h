#pragma once
// The master lists that the sale screen's settings menu opens in the browse
// window, and the lookup of a stock receipt or issue document by its number.
#include <string>

class QWidget;

namespace TillBrowse {

enum class List { Items, Categories, Tables, Waiters, Customers, Users };

// What the browse window gets for a list.
struct Spec {
    const char* caption;
    std::string sql;
    const char* keyField;
    bool screenWidth;  // the screen's width; otherwise the window keeps its own
    std::string columns;
};
Spec SpecOf(List list);

// Opens the list modally with editForm as its edit form.
void Show(List list, QWidget* editForm);

// Asks the document number; true with the number when a document of that
// number exists, otherwise says so (an empty answer says nothing).
enum class Document { Receipt, Issue };
bool AskDocument(Document kind, std::string& number);

}  // namespace TillBrowse
