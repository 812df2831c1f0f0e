#pragma once
// A document for the print dialog drawn into a PDF file's bytes instead:
// every page on A4 in the document's orientation, at the printer's high
// resolution, the document's name as the PDF's title. For files made
// without a dialog, such as a client's export.
#include "framework/dialogs.h"

#include <QByteArray>

namespace velisto {

// Throws Error when the PDF cannot be drawn.
QByteArray documentPdf(const PrintDocument &document);

} // namespace velisto
