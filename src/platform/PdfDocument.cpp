#include "platform/PdfDocument.h"

#include <QByteArray>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <cstdio>

namespace qem::report {
namespace {

// A text string of the information dictionary: UTF-16BE in hex needs no escaping.
std::string PdfText(const std::string& utf8) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out = "<FEFF";
    for (const QChar c : QString::fromStdString(utf8)) {
        const char16_t u = c.unicode();
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
    }
    return out + ">";
}

std::string XmlText(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// Qt's writer knows no author or subject. Its document information (object 1)
// and metadata (object 2) open the file; they are written again with both, the
// same in the information dictionary and the XMP metadata as PDF/A asks, and
// the cross-reference offsets of the objects behind them move by the growth.
// A file laid out otherwise is left as Qt wrote it.
std::string WithAuthorAndSubject(std::string pdf, const DocumentInfo& info) {
    const std::size_t infoAt = pdf.find("\n1 0 obj\n<<\n");
    const std::size_t infoEnd = pdf.find("\n>>\nendobj\n", infoAt);
    const std::size_t metaAt = pdf.find("2 0 obj\n", infoEnd);
    const std::size_t titleEnd = pdf.find("</dc:title>\n", metaAt);
    const std::size_t streamAt = pdf.find("stream\n", metaAt);
    const std::size_t streamEnd = pdf.find("\nendstream\nendobj\n", metaAt);
    const std::size_t xrefAt = pdf.rfind("\nstartxref\n");
    if (infoAt == std::string::npos || infoEnd == std::string::npos || metaAt != infoEnd + 11 ||
        titleEnd == std::string::npos || streamAt == std::string::npos || streamEnd == std::string::npos ||
        titleEnd > streamEnd || xrefAt == std::string::npos)
        return pdf;

    std::string infoEntries;
    std::string xmp;
    if (!info.author.empty()) {
        infoEntries += "\n/Author " + PdfText(info.author);
        xmp += "      <dc:creator>\n        <rdf:Seq>\n          <rdf:li>" + XmlText(info.author) +
               "</rdf:li>\n        </rdf:Seq>\n      </dc:creator>\n";
    }
    if (!info.subject.empty()) {
        infoEntries += "\n/Subject " + PdfText(info.subject);
        xmp += "      <dc:description>\n        <rdf:Alt>\n          <rdf:li xml:lang=\"x-default\">" +
               XmlText(info.subject) + "</rdf:li>\n        </rdf:Alt>\n      </dc:description>\n";
    }
    std::string stream = pdf.substr(streamAt + 7, streamEnd - streamAt - 7);
    stream.insert(titleEnd + 12 - (streamAt + 7), xmp);
    const std::string metadata = "2 0 obj\n<<\n/Type /Metadata /Subtype /XML\n/Length " +
                                 std::to_string(stream.size()) + "\n>>\nstream\n" + stream + "\nendstream\nendobj\n";

    const std::size_t oldEnd = streamEnd + 18;  // behind "endobj\n" of object 2
    std::string head = pdf.substr(0, infoEnd) + infoEntries + "\n>>\nendobj\n";
    const std::size_t newMetaAt = head.size();
    head += metadata;
    const long growth = static_cast<long>(head.size()) - static_cast<long>(oldEnd);

    // The cross-reference table: "xref", then sections of "first count" and
    // 20-byte entries "oooooooooo ggggg n\r\n".
    std::size_t xref = std::stoul(pdf.substr(xrefAt + 11));
    if (pdf.compare(xref, 5, "xref\n") != 0) return pdf;
    std::size_t at = xref + 5;
    while (at < pdf.size() && pdf.compare(at, 7, "trailer") != 0) {
        const std::size_t lineEnd = pdf.find('\n', at);
        if (lineEnd == std::string::npos) return pdf;
        const std::string section = pdf.substr(at, lineEnd - at);
        const std::size_t blank = section.find(' ');
        if (blank == std::string::npos) return pdf;
        const long first = std::stol(section.substr(0, blank));
        const long count = std::stol(section.substr(blank + 1));
        at = lineEnd + 1;
        for (long k = 0; k < count; ++k, at += 20) {
            if (at + 20 > pdf.size() || pdf[at + 17] != 'n') continue;
            const long object = first + k;
            long offset = std::stol(pdf.substr(at, 10));
            if (object == 2)
                offset = static_cast<long>(newMetaAt);
            else if (offset >= static_cast<long>(oldEnd))
                offset += growth;
            char digits[11];
            std::snprintf(digits, sizeof digits, "%010ld", offset);
            pdf.replace(at, 10, digits);
        }
    }
    std::string tail = pdf.substr(oldEnd, xrefAt + 11 - oldEnd);
    return head + tail + std::to_string(static_cast<long>(xref) + growth) + " \n%%EOF\n";
}

}  // namespace

void SetUpPdfDocument(QPdfWriter& writer, const DocumentInfo& info) {
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(QString::fromStdString(info.title));
    writer.setCreator(QString::fromLatin1(versionLine));
}

std::string FinishedPdfDocument(const QByteArray& written, const DocumentInfo& info) {
    return WithAuthorAndSubject(std::string(written.constData(), static_cast<std::size_t>(written.size())), info);
}

}  // namespace qem::report
