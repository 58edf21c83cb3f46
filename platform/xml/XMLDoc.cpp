/*
 * Wraps a libxml2 tree in node objects that are made on demand and found again through the
 * _private field of the libxml2 node. Wrap returns the existing object or has MakeObject choose a
 * class from the registrations of the document or the parent object and put the new object on the
 * document's live list. Child lists and collections cache node pointers and compare version
 * counters, which Changed raises when an element's children are altered. Removed nodes wait in
 * detached_ until FreeDocument, which marks the live objects dead before it frees any node. Text
 * crosses between UTF-8 and QString at this border.
 */
#include "platform/xml/XMLDoc.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <QtCore/QFile>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const char* const kNotFound = "Node \"%1\" not found";
const char* const kNotSingleText = "Element \"%1\" does not contain a single text node";

// A null pointer gives a null string; TXMLNode::Text() turns such a result into an empty one for
// its callers.
inline QString S(const xmlChar* s) { return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString(); }
inline const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
inline const xmlChar* X(const QByteArray& s) { return reinterpret_cast<const xmlChar*>(s.constData()); }

[[noreturn]] void ListIndexError(int index) {
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

[[noreturn]] void NotFound(const char* name) {
    throw EXMLDocError(QString::fromLatin1(kNotFound).arg(QString::fromUtf8(name)));
}

const xmlChar* NsOf(xmlNodePtr n) { return n->ns ? n->ns->href : nullptr; }

// Two names, case-exact. Tags are a few letters long: compared in place, no call.
[[gnu::always_inline]] inline bool SameName(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    // The loop stops at the first difference or at the end of a, so equal characters here mean
    // that both names ended. "Id" against "Ide" stops at the terminator against 'e' and fails.
    return *a == *b;
}

// Qualified or local name equals name, case-exact.
[[gnu::always_inline]] inline bool NameMatches(xmlNodePtr n, const char* name) {
    const char* local = reinterpret_cast<const char*>(n->name);
    // Most siblings differ in their first letter: settled on it.
    if (local[0] == name[0] && SameName(local, name)) return true;
    if (n->ns && n->ns->prefix) {
        const char* prefix = reinterpret_cast<const char*>(n->ns->prefix);
        size_t pl = std::strlen(prefix);
        // For prefix "ds" and local name "Signature", the name "ds:Signature" passes the
        // two-character comparison, then the colon, then the rest. The equal prefix proves that
        // name has at least pl characters, so name[pl] can be read.
        return std::strncmp(name, prefix, pl) == 0 && name[pl] == ':' && std::strcmp(name + pl + 1, local) == 0;
    }
    return false;
}

// The node's namespace equals expected (case-insensitive); no expected namespace
// matches any.
[[gnu::always_inline]] inline bool NsMatches(xmlNodePtr n, const xmlChar* expected) {
    if (!expected || !*expected) return true;
    const xmlChar* ns = NsOf(n);
    if (!ns) return false;
    // Nodes that share one namespace declaration give the same href pointer, which settles the
    // match before any text is compared.
    return ns == expected || xmlStrcasecmp(ns, expected) == 0;
}

QString QualifiedName(xmlNodePtr n) {
    if (n->ns && n->ns->prefix) return S(n->ns->prefix) + QLatin1Char(':') + S(n->name);
    return S(n->name);
}

xmlAttrPtr FindAttr(xmlNodePtr e, const char* name) {
    // The attribute list exists in the element layout only, so the type has to be tested before
    // properties is read.
    if (!e || e->type != XML_ELEMENT_NODE) return nullptr;
    // The cast in the loop holds because xmlAttr and xmlNode have the same leading fields up to
    // and including ns, and NameMatches reads nothing beyond them.
    for (xmlAttrPtr a = e->properties; a; a = a->next)
        if (NameMatches(reinterpret_cast<xmlNodePtr>(a), name)) return a;
    return nullptr;
}

// Scans the children in document order and gives the first matching element. Text and comments
// between the elements are passed over by the type test.
[[gnu::always_inline]] inline xmlNodePtr FindElement(xmlNodePtr parent, const char* name, const xmlChar* ns) {
    for (xmlNodePtr c = parent->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && NameMatches(c, name) && NsMatches(c, ns)) return c;
    return nullptr;
}

// Copies an ASCII text into UTF-16, each byte widened; false (and out left partly
// written) at the first byte that is not ASCII. The last block of a text overlaps the one
// before it instead of going byte by byte: those characters are written twice, alike.
bool WidenAscii(const char* s, size_t n, char16_t* out) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    if (n >= 16) {
        const auto block = [&](size_t i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            // The mask gathers the top bit of each of the 16 bytes, so it is nonzero as soon as
            // one byte is 0x80 or more.
            if (_mm_movemask_epi8(v)) return false;
            // Interleaving with zero bytes yields little-endian UTF-16: the byte 0x41 becomes 41
            // 00, which is U+0041.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(v, zero));
            return true;
        };
        size_t i = 0;
        for (; i + 16 <= n; i += 16)
            if (!block(i)) return false;
        // With n = 20 the loop writes characters 0 to 15 and stops at i = 16; the last block then
        // starts at 4 and writes 4 to 19. With n = 32 the loop ends exactly at n and no extra
        // block is needed.
        return i == n || block(n - 16);
    }
    if (n >= 8) {
        const auto block = [&](size_t i) {
            const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + i));
            if (_mm_movemask_epi8(v)) return false;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(v, zero));
            return true;
        };
        // With n = 11 the blocks start at 0 and 3; with n = 8 both start at 0. Lengths of 16 and
        // more have returned above, so two blocks cover the text.
        return block(0) && block(n - 8);
    }
    if (n >= 4) {
        const auto block = [&](size_t i) {
            uint32_t word;
            std::memcpy(&word, s + i, 4);
            // Same top-bit test for four bytes held in one integer. The copy by memcpy lets s + i
            // have any alignment.
            if (word & 0x80808080u) return false;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(word)), zero));
            return true;
        };
        // Lengths 4 to 7 arrive here: n = 5 gives blocks at 0 and 1.
        return block(0) && block(n - 4);
    }
#endif
    // With SSE2 at most three characters are left to this loop; without it the whole text is
    // widened here.
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c & 0x80) return false;
        out[i] = c;
    }
    return true;
}

// The values of fiscal documents are nearly all ASCII (keys, numbers, dates, codes): such
// a text is widened into its string in one pass; any other text goes through the UTF-8
// decoder.
QString Utf8Text(const xmlChar* s) {
    if (!s) return QString();
    const char* bytes = reinterpret_cast<const char*>(s);
    const size_t n = std::strlen(bytes);
    if (n == 0) return QString(QLatin1String(""));
    // One UTF-16 unit per byte is the right size for ASCII only. The contents are unset until
    // WidenAscii has succeeded.
    QString text(static_cast<qsizetype>(n), Qt::Uninitialized);
    if (WidenAscii(bytes, n, reinterpret_cast<char16_t*>(text.data()))) return text;
    // The partly written string is dropped here and the bytes are decoded afresh from the start.
    return QString::fromUtf8(bytes, static_cast<qsizetype>(n));
}

bool IsTextLike(xmlNodePtr n) { return n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE; }

QString NodeContent(xmlNodePtr n) {
    // libxml2 returns a newly allocated copy that the caller owns, hence the xmlFree once it has
    // been converted.
    xmlChar* c = xmlNodeGetContent(n);
    QString s = S(c);
    if (c) xmlFree(c);
    return s;
}

// Receives libxml2's structured errors during a parse and keeps the first one of level
// XML_ERR_ERROR or higher. The message is copied at once, because the error record belongs to
// libxml2 and may be overwritten by a later error.
struct FirstError {
    bool seen = false;
    QString message;
    int line = 0;
    int column = 0;
    static void Record(void* self, xmlErrorPtr e) {
        auto* f = static_cast<FirstError*>(self);
        if (f->seen || !e || e->level < XML_ERR_ERROR) return;
        f->seen = true;
        f->message = e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("malformed document");
        f->line = e->line;
        // For parser errors libxml2 passes the column in int2.
        f->column = e->int2;
    }
};

}  // namespace

// Nearly every call finds the node's object made: that test stays inline.
inline TXMLNode* TXMLDocument::Wrap(xmlNodePtr n) {
    // _private points to the object without owning it. The reference that keeps the object alive
    // is its owned_ member, and Detach clears this pointer when the object ends first.
    if (n->_private) [[likely]] return static_cast<TXMLNode*>(n->_private);
    return MakeObject(n);
}

// ---------------------------------------------------------------- node blocks

namespace XMLNodeBlocks {
namespace {

// Blocks by size in steps of 16 bytes: every node and collection class fits.
constexpr std::size_t kStep = 16;
// Class c holds blocks of c * 16 bytes. With indexes below 48 the largest block that is kept has
// 47 * 16 = 752 bytes; larger ones go straight to the global allocator.
constexpr std::size_t kClasses = 48;
// What one thread keeps at most: the objects of a few large documents.
constexpr std::size_t kMaxKept = 4u << 20;

// The link is stored inside the freed block itself, so keeping a block needs no further memory. A
// step of 16 bytes leaves room for the pointer.
struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so that a block given back while the thread ends (by a node
// held in a thread_local) still finds it.
struct Kept {
    FreeBlock* head[kClasses];
    // Sum of the class sizes of the kept blocks, not of the sizes asked for. Give holds it at or
    // below kMaxKept.
    std::size_t bytes;
    // Set when this thread first keeps a block, so that closer is touched once and not on every
    // Give.
    bool registered;
    // Set after the thread's lists have been emptied for good. Give then frees directly, since
    // nothing would empty the lists a second time.
    bool closed;
};
// One set of lists per thread, so no lock is needed. A block given back on another thread simply
// joins the lists of that thread.
thread_local Kept kept;

void FreeAll() noexcept {
    for (std::size_t c = 0; c < kClasses; ++c) {
        for (FreeBlock* b = kept.head[c]; b;) {
            // Read before the delete, because the link lies in the memory being freed.
            FreeBlock* next = b->next;
            ::operator delete(static_cast<void*>(b));
            b = next;
        }
        kept.head[c] = nullptr;
    }
    kept.bytes = 0;
}

// Its destructor runs at the end of a thread that has used closer. It is separate from Kept
// because a destructor in Kept would end the lists' lifetime while late nodes may still call Give.
struct Closer {
    bool armed = false;
    ~Closer() {
        FreeAll();
        kept.closed = true;
    }
};
thread_local Closer closer;

// Rounds up to whole steps: 1 to 16 bytes give class 1, 17 gives class 2, 40 gives class 3.
inline std::size_t ClassOf(std::size_t bytes) { return (bytes + kStep - 1) / kStep; }

}  // namespace

void* Take(std::size_t bytes) {
    const std::size_t c = ClassOf(bytes);
    if (c < kClasses) {
        if (FreeBlock* b = kept.head[c]) {
            kept.head[c] = b->next;
            kept.bytes -= c * kStep;
            return b;
        }
        // Allocates the full class size rather than the size asked for, so that the block can
        // later serve any request of its class. A request for 20 bytes gets 32.
        return ::operator new(c * kStep);
    }
    return ::operator new(bytes);
}

// bytes must be the size that was passed to Take for this block. It alone selects the list, and a
// different size could hand out a block that is too small later on.
void Give(void* block, std::size_t bytes) noexcept {
    const std::size_t c = ClassOf(bytes);
    // Three cases bypass the lists: a size beyond the classes, a thread whose lists are already
    // closed, and a block that would take the kept total above the limit.
    if (c >= kClasses || kept.closed || kept.bytes + c * kStep > kMaxKept) {
        ::operator delete(block);
        return;
    }
    if (!kept.registered) {
        kept.registered = true;
        closer.armed = true;   // its destructor frees what this thread kept
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = kept.head[c];
    kept.head[c] = b;
    kept.bytes += c * kStep;
}

}  // namespace XMLNodeBlocks

// ---------------------------------------------------------------- errors

EDOMParseError::EDOMParseError(const QString& reason, int line, int linePos)
    : EXMLDocError(QStringLiteral("XML parse error at line %1, column %2: %3").arg(line).arg(linePos).arg(reason)),
      reason_(reason), line_(line), linePos_(linePos) {}

// ---------------------------------------------------------------- TXMLNode

TXMLNode::~TXMLNode() { Detach(); }

// Puts the object at the head of the document's live list. It must not be on a list yet, since its
// links are overwritten. _private is left alone: MakeObject sets it for the main object of a node,
// while a second view attached by InitCollection stays out of it.
void TXMLNode::Attach(TXMLDocument* doc, xmlNodePtr node) {
    doc_ = doc;
    node_ = node;
    nextLive_ = doc->live_;
    if (doc->live_) doc->live_->prevLive_ = this;
    doc->live_ = this;
}

// Takes the object off the live list in constant time through its two links. After FreeDocument or
// an earlier Detach doc_ is null, and then only the fields are cleared again.
void TXMLNode::Detach() {
    if (doc_) {
        if (prevLive_) prevLive_->nextLive_ = nextLive_;
        else doc_->live_ = nextLive_;
        if (nextLive_) nextLive_->prevLive_ = prevLive_;
        // A collection that is a second view, or an object that has been replaced, is not the one
        // recorded in the node. It must not clear the pointer to the current object.
        if (node_ && node_->_private == this) node_->_private = nullptr;
    }
    doc_ = nullptr;
    node_ = nullptr;
    prevLive_ = nextLive_ = nullptr;
}

void TXMLNode::DeadNode() {
    throw EXMLDocError(QStringLiteral("The node no longer belongs to an active XML document"));
}

TXMLDocument* TXMLNode::OwnerDocument() const { return doc_; }

xmlNodePtr TXMLNode::Handle() const {
    CheckAlive();
    return node_;
}

TNodeType TXMLNode::NodeType() const {
    CheckAlive();
    switch (node_->type) {
    case XML_ELEMENT_NODE: return ntElement;
    case XML_ATTRIBUTE_NODE: return ntAttribute;
    case XML_TEXT_NODE: return ntText;
    case XML_CDATA_SECTION_NODE: return ntCData;
    case XML_ENTITY_REF_NODE: return ntEntityRef;
    case XML_ENTITY_NODE: return ntEntity;
    case XML_PI_NODE: return ntProcessingInstr;
    case XML_COMMENT_NODE: return ntComment;
    case XML_DOCUMENT_NODE: return ntDocument;
    case XML_DOCUMENT_TYPE_NODE:
    case XML_DTD_NODE: return ntDocType;
    case XML_DOCUMENT_FRAG_NODE: return ntDocFragment;
    case XML_NOTATION_NODE: return ntNotation;
    // Kinds without a counterpart above, such as an HTML document node, end here.
    default: return ntReserved;
    }
}

QString TXMLNode::NodeName() const {
    CheckAlive();
    switch (node_->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: return QualifiedName(node_);
    case XML_TEXT_NODE: return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE: return QStringLiteral("#cdata-section");
    case XML_COMMENT_NODE: return QStringLiteral("#comment");
    // For a processing instruction the stored name is its target.
    default: return S(node_->name);
    }
}

QString TXMLNode::LocalName() const {
    CheckAlive();
    if (node_->type == XML_ELEMENT_NODE || node_->type == XML_ATTRIBUTE_NODE) return S(node_->name);
    return NodeName();
}

QString TXMLNode::Prefix() const {
    CheckAlive();
    // ns is read only after the type test, because other libxml2 structures, such as a DTD, have a
    // different layout at that place.
    if ((node_->type == XML_ELEMENT_NODE || node_->type == XML_ATTRIBUTE_NODE) && node_->ns) return S(node_->ns->prefix);
    return QString();
}

QString TXMLNode::NamespaceURI() const {
    CheckAlive();
    if ((node_->type == XML_ELEMENT_NODE || node_->type == XML_ATTRIBUTE_NODE) && node_->ns) return S(node_->ns->href);
    return QString();
}

IXMLNodePtr TXMLNode::ParentNode() const {
    CheckAlive();
    xmlNodePtr p = node_->parent;
    // The document itself is not offered as a node, so the document element has no parent here. A
    // node that has been unlinked has none either.
    if (!p || p->type == XML_DOCUMENT_NODE || p->type == XML_HTML_DOCUMENT_NODE) return nullptr;
    return doc_->Wrap(p)->shared_from_this();
}

namespace {
// libxml2 reports XPath errors by code only (no message text).
struct XPathFirstError {
    QString message;
    static void Record(void* self, xmlErrorPtr e) {
        auto* f = static_cast<XPathFirstError*>(self);
        // Only the first error is kept; an empty message means that none has come yet.
        if (!f || !e || !f->message.isEmpty()) return;
        static const char* const texts[] = {
            "Ok", "Number encoding", "Unfinished literal", "Start of literal", "Expected $ for variable reference",
            "Undefined variable", "Invalid predicate", "Invalid expression", "Missing closing curly brace",
            "Unregistered function", "Invalid operand", "Invalid type", "Invalid number of arguments",
            "Invalid context size", "Invalid context position", "Memory allocation error", "Syntax error",
            "Resource error", "Sub resource error", "Undefined namespace prefix", "Encoding error",
            "Char out of XML range"};
        // The codes follow each other from XML_XPATH_EXPRESSION_OK, so the difference is the index
        // into texts: XML_XPATH_NUMBER_ERROR lies one above and gives "Number encoding".
        const int i = e->code - XML_XPATH_EXPRESSION_OK;
        if (e->message)
            f->message = QString::fromUtf8(e->message).trimmed();
        else if (i >= 0 && i < static_cast<int>(sizeof texts / sizeof *texts))
            f->message = QString::fromLatin1(texts[i]);
        else
            f->message = QStringLiteral("XPath error %1").arg(e->code);
    }
};
}  // namespace

IXMLNodePtr TXMLNode::NextSibling() const {
    CheckAlive();
    // Siblings are offered only below an element. The document element, comments beside it,
    // attributes and unlinked nodes get null.
    if (node_->type == XML_ATTRIBUTE_NODE || !node_->parent || node_->parent->type != XML_ELEMENT_NODE) return nullptr;
    // The chain includes text, comments and indentation, not just elements.
    return node_->next ? doc_->Wrap(node_->next)->shared_from_this() : nullptr;
}

IXMLNodePtr TXMLNode::PreviousSibling() const {
    CheckAlive();
    if (node_->type == XML_ATTRIBUTE_NODE || !node_->parent || node_->parent->type != XML_ELEMENT_NODE) return nullptr;
    return node_->prev ? doc_->Wrap(node_->prev)->shared_from_this() : nullptr;
}

std::vector<IXMLNodePtr> TXMLNode::SelectNodes(const QString& xpath, const TXPathNamespaces& namespaces) {
    CheckAlive();
    // The context and the result are held by unique_ptr because several of the paths below throw.
    std::unique_ptr<xmlXPathContext, void (*)(xmlXPathContextPtr)> ctx(xmlXPathNewContext(node_->doc), xmlXPathFreeContext);
    if (!ctx) throw EXMLDocError(QStringLiteral("XPath: não foi possível preparar a consulta."));
    // Relative expressions start from this node; one that starts with a slash still begins at the
    // document.
    ctx->node = node_;
    XPathFirstError first;  // reported in the exception, not on the console
    ctx->error = &XPathFirstError::Record;
    ctx->userData = &first;
    // In-scope declarations first, so that the caller's own bindings win.
    if (node_->type == XML_ELEMENT_NODE) {
        if (xmlNsPtr* list = xmlGetNsList(node_->doc, node_)) {
            // A default namespace has no prefix and is skipped. In XPath 1.0 an unprefixed name
            // means no namespace, so the caller has to bind a prefix of its own to reach such
            // elements.
            for (xmlNsPtr* ns = list; *ns; ++ns)
                if ((*ns)->prefix) xmlXPathRegisterNs(ctx.get(), (*ns)->prefix, (*ns)->href);
            // Only the array belongs to the caller; the declarations it points to are part of the
            // tree.
            xmlFree(list);
        }
    }
    for (const auto& [prefix, uri] : namespaces) {
        const QByteArray p = prefix.toUtf8(), u = uri.toUtf8();
        // An empty prefix is refused up front, since XPath 1.0 has no way to bind the default
        // namespace.
        if (p.isEmpty() || xmlXPathRegisterNs(ctx.get(), X(p.constData()), X(u.constData())) != 0)
            throw EXMLDocError(QStringLiteral("XPath: prefixo de namespace inválido: \"%1\".").arg(prefix));
    }
    const QByteArray expr = xpath.toUtf8();
    std::unique_ptr<xmlXPathObject, void (*)(xmlXPathObjectPtr)> res(xmlXPathEvalExpression(X(expr.constData()), ctx.get()),
                                                                     xmlXPathFreeObject);
    if (!res)
        throw EXMLDocError(QStringLiteral("XPath inválido: \"%1\" (%2).")
                               .arg(xpath, first.message.isEmpty() ? QStringLiteral("expressão não reconhecida") : first.message));
    // A valid expression can still give a number, string or boolean: count(//item) ends here with
    // an error.
    if (res->type != XPATH_NODESET)
        throw EXMLDocError(QStringLiteral("XPath \"%1\" não resulta em nós.").arg(xpath));
    std::vector<IXMLNodePtr> out;
    // nodesetval can be null for an empty result, which is returned as an empty vector and not as
    // an error.
    if (res->nodesetval)
        for (int i = 0; i < res->nodesetval->nodeNr; ++i) {
            xmlNodePtr n = res->nodesetval->nodeTab[i];
            if (n->type == XML_NAMESPACE_DECL) continue;  // namespace nodes have no object
            out.push_back(doc_->Wrap(n)->shared_from_this());
        }
    return out;
}

IXMLNodePtr TXMLNode::SelectNode(const QString& xpath, const TXPathNamespaces& namespaces) {
    // Evaluates the whole expression and takes the front of the result. No match gives null, while
    // a bad expression throws as in SelectNodes.
    auto all = SelectNodes(xpath, namespaces);
    return all.empty() ? nullptr : all.front();
}

// Text of an element: the value of its one text or CDATA child, anything else is an error.
// The callers first give an element without children its empty text child.
static QString ElementText(xmlNodePtr e) {
    xmlNodePtr c = e->children;
    if (!c) return QString(QLatin1String(""));
    // First and last child being the same proves that there is just one. <a>x<b/></a> fails on
    // that test, and <a><b/></a> on the kind of its child.
    if (c == e->last && IsTextLike(c)) return Utf8Text(c->content);
    throw EXMLDocError(QString::fromLatin1(kNotSingleText).arg(QualifiedName(e)));
}

QString TXMLNode::Text() const {
    CheckAlive();
    if (node_->type == XML_ELEMENT_NODE) {
        // Reading changes the tree: an empty <a/> receives an empty text child here and is written
        // as <a></a> afterwards. It happens whether or not AutoCreate is on.
        if (!node_->children) doc_->SetElementText(node_, QString());
        return ElementText(node_);
    }
    if (node_->type == XML_ATTRIBUTE_NODE) {
        QString s = NodeContent(node_);
        return s.isNull() ? QString(QLatin1String("")) : s;
    }
    QString s = S(node_->content);
    return s.isNull() ? QString(QLatin1String("")) : s;
}

void TXMLDocument::SetElementText(xmlNodePtr e, const QString& text) {
    QByteArray v = text.toUtf8();
    xmlNodePtr c = e->children;
    if (!c) {
        // An element without children gets its text child, empty for an empty value: read
        // or written, an empty element holds one text node afterwards.
        xmlAddChild(e, xmlNewDocTextLen(e->doc, X(v), v.size()));
        // The element gained a child, so lists cached for it have to be rebuilt.
        Changed(e);
        return;
    }
    if (c == e->last && IsTextLike(c)) {
        // The existing node is rewritten in place, so pointers to it and cached child lists stay
        // valid, and CDATA remains CDATA. On a text node the bytes are taken literally: an & in
        // the value needs no escaping by the caller.
        xmlNodeSetContentLen(c, X(v), v.size());
        return;
    }
    throw EXMLDocError(QString::fromLatin1(kNotSingleText).arg(QualifiedName(e)));
}

void TXMLNode::SetText(const QString& text) {
    CheckAlive();
    if (node_->type == XML_ELEMENT_NODE) {
        doc_->SetElementText(node_, text);
        return;
    }
    QByteArray v = text.toUtf8();
    if (node_->type == XML_ATTRIBUTE_NODE) {
        xmlAttrPtr a = reinterpret_cast<xmlAttrPtr>(node_);
        // libxml2 finds the attribute again on its element by name and namespace and replaces the
        // value in the same structure, so node_ still points to it afterwards.
        xmlSetNsProp(a->parent, a->ns, a->name, X(v));
        return;
    }
    xmlNodeSetContentLen(node_, X(v), v.size());
}

bool TXMLNode::IsTextElement() const {
    CheckAlive();
    if (node_->type != XML_ELEMENT_NODE) return false;
    xmlNodePtr c = node_->children;
    // An element without children gives false, until a read through Text() has given it its text
    // child.
    return c && c == node_->last && IsTextLike(c);
}

bool TXMLNode::HasChildNodes() const {
    CheckAlive();
    return node_->type == XML_ELEMENT_NODE && node_->children != nullptr;
}

TXMLNodeList& TXMLNode::ChildNodes() {
    CheckAlive();
    // The list is made on first use and belongs to this object. The returned reference must not be
    // used after the object has gone.
    if (!childList_) childList_.reset(new TXMLNodeList(this, false));
    return *childList_;
}

TXMLNodeList& TXMLNode::AttributeNodes() {
    CheckAlive();
    if (!attrList_) attrList_.reset(new TXMLNodeList(this, true));
    return *attrList_;
}

QString TXMLNode::Attributes(const QString& name) const {
    CheckAlive();
    xmlAttrPtr a = FindAttr(node_, name.toUtf8().constData());
    // A missing attribute reads as empty and is not created, unlike in AttributeText.
    return a ? NodeContent(reinterpret_cast<xmlNodePtr>(a)) : QString(QLatin1String(""));
}

bool TXMLNode::HasAttribute(const QString& name) const {
    CheckAlive();
    return FindAttr(node_, name.toUtf8().constData()) != nullptr;
}

void TXMLNode::SetAttribute(const QString& name, const QString& value) {
    SetAttributeText(name.toUtf8().constData(), value);
}

void TXMLNode::SetAttributeNS(const QString& qualifiedName, const QString& nsURI, const QString& value) {
    CheckAlive();
    if (node_->type != XML_ELEMENT_NODE) throw EXMLDocError(QStringLiteral("Only elements have attributes"));
    QByteArray q = qualifiedName.toUtf8(), href = nsURI.toUtf8(), v = value.toUtf8();
    QByteArray prefix, local = q;
    int colon = q.indexOf(':');
    // Split at the first colon: "xsi:type" gives the prefix "xsi" and the local name "type".
    if (colon >= 0) { prefix = q.left(colon); local = q.mid(colon + 1); }
    // A prefixed declaration of the URI that is already in scope is reused, even if its prefix
    // differs from the one in qualifiedName.
    xmlNsPtr ns = xmlSearchNsByHref(node_->doc, node_, X(href));
    if (!ns || (ns->prefix == nullptr)) {   // attributes need a prefixed namespace
        // A name without a prefix still needs one for a new declaration, because an unprefixed
        // attribute is in no namespace.
        if (prefix.isEmpty()) prefix = "ns1";
        ns = xmlNewNs(node_, X(href), X(prefix));
        // xmlNewNs returns null when this element already declares the prefix, for instance for
        // another URI.
        if (!ns) throw EXMLDocError(QStringLiteral("Cannot declare the namespace prefix \"%1\"").arg(QString::fromUtf8(prefix)));
    }
    xmlSetNsProp(node_, ns, X(local), X(v));
}

void TXMLNode::DeclareNamespace(const QString& prefix, const QString& nsURI) {
    CheckAlive();
    if (node_->type != XML_ELEMENT_NODE) throw EXMLDocError(QStringLiteral("Only elements declare namespaces"));
    QByteArray p = prefix.toUtf8(), href = nsURI.toUtf8();
    // An empty prefix declares the default namespace. Null comes back when the element already
    // declares this prefix, even for the same URI. Elements that exist already keep the namespace
    // they have.
    if (!xmlNewNs(node_, X(href), p.isEmpty() ? nullptr : X(p)))
        throw EXMLDocError(QStringLiteral("Namespace prefix \"%1\" is already declared on \"%2\"").arg(prefix, NodeName()));
}

IXMLNodePtr TXMLNode::AddChild(const QString& tagName, int index) {
    CheckAlive();
    // The new child takes over this node's namespace. When the node has none, the URI is empty and
    // the child gets none either.
    return AddChild(tagName, S(NsOf(node_)), index);
}

IXMLNodePtr TXMLNode::AddChild(const QString& tagName, const QString& nsURI, int index) {
    CheckAlive();
    if (node_->type != XML_ELEMENT_NODE) throw EXMLDocError(QStringLiteral("Only elements have child elements"));
    const auto& kids = Kids();
    // index counts all child nodes, white space and comments included. With children text, a,
    // text, index 1 places the element before a; -1 and 3 both append it.
    if (index < -1 || index > static_cast<int>(kids.size())) ListIndexError(index);
    xmlNodePtr before = (index >= 0 && index < static_cast<int>(kids.size())) ? kids[index] : nullptr;
    xmlNodePtr e = doc_->NewElement(node_, tagName.toUtf8(), nsURI.toUtf8());
    // Placed before it is wrapped: MakeObject reads the parent to choose the registered class, and
    // an element without a parent would become a plain TXMLNode.
    doc_->PlaceElement(node_, e, before);
    return doc_->Wrap(e)->shared_from_this();
}

QString TXMLNode::XML() const {
    CheckAlive();
    xmlBufferPtr buf = xmlBufferCreate();
    // Level 0 and format 0 write the node as it stands, with no white space added. The buffer
    // holds UTF-8.
    xmlNodeDump(buf, node_->doc, node_, 0, 0);
    QString s = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return s;
}

namespace {
// A registration serves every child from then on: the objects already made for the
// element's children are dropped (a caller holding one keeps it), so that each is made
// again of the class now registered. take gives up the document's reference to an object.
bool DropChildObjects(xmlNodePtr element, std::shared_ptr<TXMLNode> (*take)(TXMLNode*)) {
    if (!element || element->type != XML_ELEMENT_NODE) return false;
    // Collects the references and releases them when the function returns, so no object is
    // destroyed while the sibling chain is still being read.
    std::vector<std::shared_ptr<TXMLNode>> dropped;
    for (xmlNodePtr c = element->children; c; c = c->next) {
        auto* object = static_cast<TXMLNode*>(c->_private);
        if (!object) continue;
        std::shared_ptr<TXMLNode> reference = take(object);
        // An object without the document's reference is left in place.
        if (!reference) continue;
        // The next Wrap now makes a new object for the node. The dropped one keeps its own node_,
        // so a caller that holds it can go on using it.
        c->_private = nullptr;
        dropped.push_back(std::move(reference));
    }
    return !dropped.empty();
}
}  // namespace

void TXMLNode::RegisterChildNode(const QString& tagName, TXMLNodeFactory factory, const QString& nsURI) {
    // The class remembered from the last look-up may be the one that this registration replaces.
    lastChildName_ = nullptr;
    // The version is raised along with the drop, because the item check of a collection looks at
    // the child objects and has to run again on the new ones.
    if (DropChildObjects(node_, [](TXMLNode* o) { return std::move(o->owned_); })) ++childrenVersion_;
    childClasses_.push_back({tagName.toUtf8(), nsURI.toUtf8(), factory});
}

void TXMLNode::RegisterChildNode(const char* tagName, TXMLNodeFactory factory, const char* nsURI) {
    // Generated code passes string literals: keep them without copying. A binding class
    // registers a few child classes on every object of it: room for them at once.
    lastChildName_ = nullptr;
    if (DropChildObjects(node_, [](TXMLNode* o) { return std::move(o->owned_); })) ++childrenVersion_;
    if (childClasses_.empty()) childClasses_.reserve(4);
    // The bytes are referenced and not copied, so both strings must outlive the registrations of
    // this object. A null nsURI is stored as empty, which ChildFactory reads as the node's own
    // namespace.
    childClasses_.push_back({QByteArray::fromRawData(tagName, static_cast<int>(std::strlen(tagName))),
                             nsURI ? QByteArray::fromRawData(nsURI, static_cast<int>(std::strlen(nsURI))) : QByteArray(),
                             factory});
}

void TXMLNode::RegisterChildNodes(const TXMLChildClass* table, size_t count) {
    if (!childTable_ && childClasses_.empty()) {
        lastChildName_ = nullptr;
        if (DropChildObjects(node_, [](TXMLNode* o) { return std::move(o->owned_); })) ++childrenVersion_;
        // The table is referenced, not copied, so the caller must keep it for as long as this
        // object is used.
        childTable_ = table;
        childTableSize_ = count;
        return;
    }
    // Registrations keep their order: a second table goes after what is there.
    for (size_t i = 0; i < count; ++i) RegisterChildNode(table[i].tag, table[i].factory, table[i].nsURI);
}

// Registering a tag (and namespace) again replaces its class: the latest registration
// that the child matches decides.
TXMLNodeFactory TXMLNode::ChildFactory(xmlNodePtr child) const {
    // A registration without a namespace means the one of this node. If the node has none, own is
    // null and children of any namespace match.
    const xmlChar* own = NsOf(node_);
    for (auto reg = childClasses_.rbegin(); reg != childClasses_.rend(); ++reg) {
        if (!NameMatches(child, reg->tag.constData())) continue;
        const xmlChar* ns = reg->ns.isEmpty() ? own : X(reg->ns);
        if (NsMatches(child, ns)) return reg->factory;
    }
    // The table was accepted only while there were no single registrations. It is therefore the
    // oldest and comes last, again from its end to its start.
    for (size_t i = childTableSize_; i-- > 0;) {
        const TXMLChildClass& reg = childTable_[i];
        if (!NameMatches(child, reg.tag)) continue;
        if (NsMatches(child, reg.nsURI ? X(reg.nsURI) : own)) return reg.factory;
    }
    return nullptr;
}

std::shared_ptr<TXMLNode> TXMLNode::MakeChildObject(xmlNodePtr child) const {
    // The items of a list are siblings of one name: the class found for the first serves
    // the rest. A parsed document keeps one copy of each name in its dictionary, so the
    // same name is the same pointer; a name outside the dictionary is never remembered
    // (its memory could later hold another name).
    if (child->name != lastChildName_ || child->ns != lastChildNs_) {
        // A result of no class is remembered as well, so a run of unregistered siblings costs one
        // search. The namespace is part of the key, since one name may have different classes in
        // two namespaces.
        lastChildFactory_ = ChildFactory(child);
        const bool interned = child->doc && child->doc->dict && xmlDictOwns(child->doc->dict, child->name) == 1;
        lastChildName_ = interned ? child->name : nullptr;
        lastChildNs_ = child->ns;
    }
    // Null makes MakeObject fall back to a plain TXMLNode.
    return lastChildFactory_ ? lastChildFactory_() : nullptr;
}

const std::vector<xmlNodePtr>& TXMLNode::Kids() const {
    // The cache lies on the object that Wrap gives, because Changed raises the version only there.
    // A second view of the element, such as a collection, thereby shares the same list and sees
    // the same changes.
    TXMLNode* canon = doc_->Wrap(node_);
    if (canon->kidsStamp_ != canon->childrenVersion_) {
        canon->kids_.clear();
        if (node_->type == XML_ELEMENT_NODE)
            for (xmlNodePtr c = node_->children; c; c = c->next) canon->kids_.push_back(c);
        // The reference handed out is to this cached vector. After a change to the children the
        // next call refills it, so indexes taken earlier no longer hold.
        canon->kidsStamp_ = canon->childrenVersion_;
    }
    return canon->kids_;
}

IXMLNodePtr TXMLNode::FindChild(const char* name, const char* nsURI) const {
    CheckAlive();
    if (node_->type != XML_ELEMENT_NODE) return nullptr;
    // Without nsURI the child is sought in this node's own namespace. This search never creates
    // anything; ChildNode does when AutoCreate is on.
    xmlNodePtr c = FindElement(node_, name, nsURI ? X(nsURI) : NsOf(node_));
    return c ? doc_->Wrap(c)->shared_from_this() : nullptr;
}

// Members are read far more often than created: the look-up stays inline in the readers,
// the creation of a missing member (or its error) out of line.
[[gnu::always_inline]] inline xmlNodePtr TXMLNode::ChildElement(const char* name, const char* nsURI) {
    CheckAlive();
    if (node_->type == XML_ELEMENT_NODE) [[likely]] {
        // The first match in document order counts when several children have the name.
        if (xmlNodePtr c = FindElement(node_, name, nsURI ? X(nsURI) : NsOf(node_))) return c;
    }
    return MissingChild(name, nsURI);
}

xmlNodePtr TXMLNode::MissingChild(const char* name, const char* nsURI) {
    // Text, comments and attributes cannot hold a member element, so AutoCreate makes no
    // difference for them.
    if (node_->type != XML_ELEMENT_NODE) NotFound(name);
    const xmlChar* ns = nsURI ? X(nsURI) : NsOf(node_);
    // With AutoCreate a mere read of an absent member adds it to the document; without it the same
    // read throws.
    if (!doc_->AutoCreate()) NotFound(name);
    xmlNodePtr c = doc_->NewElement(node_, QByteArray(name), ns ? QByteArray(reinterpret_cast<const char*>(ns)) : QByteArray());
    doc_->PlaceElement(node_, c, nullptr);
    return c;
}

IXMLNodePtr TXMLNode::ChildNode(const char* name, const char* nsURI) {
    return doc_->Wrap(ChildElement(name, nsURI))->shared_from_this();
}

// Simple members read and write the element directly: no node object is needed for them.
QString TXMLNode::ChildText(const char* name, const char* nsURI) {
    xmlNodePtr e = ChildElement(name, nsURI);
    // A member that ChildElement has just created has no children yet either and gets its empty
    // text node here, before ElementText looks at it.
    if (!e->children) doc_->SetElementText(e, QString());
    return ElementText(e);
}

void TXMLNode::SetChildText(const char* name, const QString& text, const char* nsURI) {
    xmlNodePtr e = ChildElement(name, nsURI);
    doc_->SetElementText(e, text);
}

QString TXMLNode::AttributeText(const char* name) {
    CheckAlive();
    xmlAttrPtr a = FindAttr(node_, name);
    if (!a) {
        if (!doc_->AutoCreate() || node_->type != XML_ELEMENT_NODE) NotFound(name);
        // With AutoCreate, reading a missing attribute adds it with an empty value and so changes
        // what is saved.
        xmlNewProp(node_, X(name), X(""));
        return QString(QLatin1String(""));
    }
    QString s = NodeContent(reinterpret_cast<xmlNodePtr>(a));
    return s.isNull() ? QString(QLatin1String("")) : s;
}

void TXMLNode::SetAttributeText(const char* name, const QString& text) {
    CheckAlive();
    if (node_->type != XML_ELEMENT_NODE) throw EXMLDocError(QStringLiteral("Only elements have attributes"));
    QByteArray v = text.toUtf8();
    // An existing attribute keeps its namespace: it was found by qualified or local name, and
    // a->ns leads libxml2 to the same one. A new attribute is created without a namespace.
    if (xmlAttrPtr a = FindAttr(node_, name)) xmlSetNsProp(node_, a->ns, a->name, X(v));
    else xmlNewProp(node_, X(name), X(v));
}

void TXMLNode::InitCollection(TXMLNodeCollection* list, const char* itemTag, TXMLItemCheck itemCheck) {
    CheckAlive();
    list->Attach(doc_, node_);   // a second view on this element, not its canonical object
    list->SetItemTag(itemTag);
    list->FItemInterface = itemCheck;
    // Items are expected in the namespace of this element, and an empty value stands for none.
    list->SetItemNS(node_->ns ? doc_->NamespaceBytes(node_->ns->href) : QByteArray());
}

// ---------------------------------------------------------------- TXMLNodeList

int TXMLNodeList::Count() const {
    owner_->CheckAlive();
    if (attributes_) {
        int n = 0;
        // libxml2 keeps namespace declarations apart from the attributes, so xmlns entries are
        // neither counted here nor found by index.
        if (owner_->node_->type == XML_ELEMENT_NODE)
            for (xmlAttrPtr a = owner_->node_->properties; a; a = a->next) ++n;
        return n;
    }
    return static_cast<int>(owner_->Kids().size());
}

IXMLNodePtr TXMLNodeList::Get(int index) const {
    owner_->CheckAlive();
    if (attributes_) {
        int i = 0;
        if (index >= 0 && owner_->node_->type == XML_ELEMENT_NODE)
            for (xmlAttrPtr a = owner_->node_->properties; a; a = a->next, ++i)
                if (i == index) return owner_->doc_->Wrap(reinterpret_cast<xmlNodePtr>(a))->shared_from_this();
        // This call does not return, so the code below serves child lists only.
        ListIndexError(index);
    }
    const auto& kids = owner_->Kids();
    if (index < 0 || index >= static_cast<int>(kids.size())) ListIndexError(index);
    return owner_->doc_->Wrap(kids[index])->shared_from_this();
}

IXMLNodePtr TXMLNodeList::First() const { return Count() ? Get(0) : nullptr; }
IXMLNodePtr TXMLNodeList::Last() const {
    int n = Count();
    return n ? Get(n - 1) : nullptr;
}

IXMLNodePtr TXMLNodeList::FindNode(const QString& name) const {
    owner_->CheckAlive();
    QByteArray n = name.toUtf8();
    if (attributes_) {
        xmlAttrPtr a = FindAttr(owner_->node_, n.constData());
        return a ? owner_->doc_->Wrap(reinterpret_cast<xmlNodePtr>(a))->shared_from_this() : nullptr;
    }
    return owner_->FindChild(n.constData());
}

IXMLNodePtr TXMLNodeList::FindNode(const QString& name, const QString& nsURI) const {
    owner_->CheckAlive();
    // Attributes are sought by name alone; nsURI plays no part for them.
    if (attributes_) return FindNode(name);
    QByteArray n = name.toUtf8(), ns = nsURI.toUtf8();
    // An empty nsURI arrives as an empty string and not as null, so it matches any namespace,
    // whereas the overload without nsURI looks in the owner's.
    return owner_->FindChild(n.constData(), ns.constData());
}

IXMLNodePtr TXMLNodeList::Nodes(const QString& name) const {
    owner_->CheckAlive();
    QByteArray n = name.toUtf8();
    if (attributes_) {
        owner_->AttributeText(n.constData());   // creates it or fails
        return FindNode(name);
    }
    // Like the attribute branch, this may create the child when AutoCreate is on and throws when
    // it is off.
    return owner_->ChildNode(n.constData());
}

int TXMLNodeList::IndexOf(const IXMLNodePtr& node) const {
    owner_->CheckAlive();
    // An object whose document was freed has a null node_ and is in no list.
    if (!node || !node->node_) return -1;
    int n = Count();
    if (attributes_) {
        if (owner_->node_->type != XML_ELEMENT_NODE) return -1;
        int i = 0;
        for (xmlAttrPtr a = owner_->node_->properties; a; a = a->next, ++i)
            if (reinterpret_cast<xmlNodePtr>(a) == node->node_) return i;
        return -1;
    }
    const auto& kids = owner_->Kids();
    // Libxml2 nodes are compared and not objects, so a second view or a replaced object of the
    // same node is found too.
    for (int i = 0; i < n; ++i)
        if (kids[i] == node->node_) return i;
    return -1;
}

int TXMLNodeList::IndexOf(const QString& name) const {
    IXMLNodePtr n = FindNode(name);
    return n ? IndexOf(n) : -1;
}

void TXMLNodeList::Delete(int index) {
    IXMLNodePtr n = Get(index);
    Remove(n);
}

void TXMLNodeList::Delete(const QString& name) {
    // An absent name is ignored, whereas a bad index in the overload above throws.
    if (IXMLNodePtr n = FindNode(name)) Remove(n);
}

int TXMLNodeList::Remove(const IXMLNodePtr& node) {
    int i = IndexOf(node);
    if (i < 0) return -1;
    if (attributes_) {
        xmlAttrPtr a = reinterpret_cast<xmlAttrPtr>(node->node_);
        xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(a));
        // The attribute is kept until FreeDocument, since node and other callers still point to
        // it. No version is raised, because attributes are walked afresh on each access and not
        // cached.
        owner_->doc_->detached_.push_back(reinterpret_cast<xmlNodePtr>(a));
        return i;
    }
    // Unlink also raises the version, so the next access rebuilds the child list.
    owner_->doc_->Unlink(node->node_);
    return i;
}

void TXMLNodeList::Clear() {
    owner_->CheckAlive();
    while (Count() > 0) Delete(0);
}

// ---------------------------------------------------------------- TXMLNodeCollection

void TXMLNodeCollection::AfterConstruction() {
    // Unless an item namespace was already set, the items are sought in that of the collection's
    // own element. Handle needs a live node, which MakeObject provides by attaching the object
    // before it calls this.
    if (!nsSet_) SetItemNS(Handle()->ns ? doc_->NamespaceBytes(Handle()->ns->href) : QByteArray());
    TXMLNode::AfterConstruction();
}

bool TXMLNodeCollection::IsItem(xmlNodePtr c) const {
    if (c->type != XML_ELEMENT_NODE) return false;
    // The local names first: the white space and the other members between the items
    // fail there.
    const char* name = reinterpret_cast<const char*>(c->name);
    // Parsed names are shared through the document's dictionary, so the same pointer means the
    // same name. A different pointer proves nothing, and the text is then compared.
    if (name != itemName_) {
        if (!SameName(name, itemLocal_)) return false;
        // A name outside the dictionary is never remembered: its memory could later
        // hold another name.
        if (c->doc && c->doc->dict && xmlDictOwns(c->doc->dict, c->name) == 1) itemName_ = name;
    }
    // The namespace is compared when the item tag or the element carries a prefix. An unprefixed
    // element is accepted by its name alone, whatever default namespace it is in.
    if (itemPrefixed_ || (c->ns && c->ns->prefix)) {
        if (!NsMatches(c, FItemNS.isEmpty() ? nullptr : X(FItemNS))) return false;
    }
    // This check comes last because Wrap may have to make an object for the child, which is wasted
    // on nodes that fail by name.
    return !FItemInterface || FItemInterface(doc_->Wrap(c));
}

const std::vector<xmlNodePtr>& TXMLNodeCollection::Items() const {
    CheckAlive();
    const TXMLNode* canon = doc_->Wrap(node_);
    // Three things make the cache stale: another main object for the element, a change to its
    // children, and a new epoch. The pointer and version alone are not enough, as a new object can
    // get the address of a dropped one and start with an equal version.
    if (itemsOwner_ != canon || itemsVersion_ != canon->childrenVersion_ || itemsEpoch_ != doc_->epoch_) {
        items_.clear();
        for (xmlNodePtr c = node_->children; c; c = c->next)
            if (IsItem(c)) items_.push_back(c);
        itemsOwner_ = canon;
        itemsVersion_ = canon->childrenVersion_;
        itemsEpoch_ = doc_->epoch_;
    }
    return items_;
}

int TXMLNodeCollection::Count() const { return static_cast<int>(Items().size()); }

IXMLNodePtr TXMLNodeCollection::Nodes(int index) const {
    // index counts matching items only, so white space and other members between them do not
    // matter.
    const auto& items = Items();
    if (index < 0 || index >= static_cast<int>(items.size())) ListIndexError(index);
    return doc_->Wrap(items[index])->shared_from_this();
}

void TXMLNodeCollection::Clear() {
    // A copy is walked, because each Unlink makes the cached list stale. White space and other
    // members of the element stay where they are.
    std::vector<xmlNodePtr> items = Items();
    for (xmlNodePtr c : items) doc_->Unlink(c);
}

void TXMLNodeCollection::Delete(int index) {
    const auto& items = Items();
    // Counts items, so index 1 is the second item even when other nodes stand between the two.
    if (index < 0 || index >= static_cast<int>(items.size())) ListIndexError(index);
    doc_->Unlink(items[index]);
}

int TXMLNodeCollection::Remove(const IXMLNodePtr& node) {
    if (!node || !node->node_) return -1;
    const auto& items = Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == node->node_) {
            doc_->Unlink(items[i]);
            // The position the item had among the items before it was removed; -1 stands for a
            // null, dead or foreign node.
            return static_cast<int>(i);
        }
    return -1;
}

IXMLNodePtr TXMLNodeCollection::AddItem(int index) {
    CheckAlive();
    const auto& kids = Kids();
    // Unlike Nodes and Delete, index counts all child nodes here, white space included. -1 and the
    // number of children both append.
    if (index < -1 || index > static_cast<int>(kids.size())) ListIndexError(index);
    xmlNodePtr before = (index >= 0 && index < static_cast<int>(kids.size())) ? kids[index] : nullptr;
    // The element is linked first and wrapped afterwards, so that MakeObject finds the parent and
    // its registrations.
    xmlNodePtr e = doc_->NewElement(node_, FItemTag, FItemNS);
    doc_->PlaceElement(node_, e, before);
    return doc_->Wrap(e)->shared_from_this();
}

// ---------------------------------------------------------------- TXMLDocument

TXMLDocument::TXMLDocument() = default;

TXMLDocument::~TXMLDocument() { FreeDocument(); }

void TXMLDocument::FreeDocument() {
    // Every object still held by a caller becomes dead before the nodes go. The document's
    // own references are dropped only after that walk: dropping one can end other objects
    // (its collections), which must find themselves already off the list.
    TXMLNode* owned = nullptr;
    for (TXMLNode* n = live_; n;) {
        TXMLNode* next = n->nextLive_;
        // With doc_ null a later Detach of this object leaves the live list alone, which may be
        // long gone by then.
        n->doc_ = nullptr;
        n->node_ = nullptr;
        n->prevLive_ = n->nextLive_ = nullptr;
        if (n->owned_) {
            n->nextLive_ = owned;   // a dead object's link serves the list of those to drop
            owned = n;
        }
        n = next;
    }
    live_ = nullptr;
    while (owned) {
        TXMLNode* next = owned->nextLive_;
        owned->nextLive_ = nullptr;
        // The reference is moved out first. Resetting owned_ in place would destroy the object
        // while one of its own members is being changed.
        std::shared_ptr<TXMLNode> last = std::move(owned->owned_);
        last.reset();
        owned = next;
    }
    // Unlinked nodes are out of reach for xmlFreeDoc and are freed one by one. They go before the
    // document, because their names may lie in its dictionary, which libxml2 consults when it
    // frees them.
    for (xmlNodePtr n : detached_) {
        if (n->type == XML_ATTRIBUTE_NODE) xmlFreeProp(reinterpret_cast<xmlAttrPtr>(n));
        else xmlFreeNode(n);
    }
    detached_.clear();
    if (doc_) xmlFreeDoc(doc_);
    doc_ = nullptr;
    // Makes the item lists of collections stale once their cached node pointers are gone.
    ++epoch_;
}

void TXMLDocument::DropNodeObjects() {
    // The objects stay alive for whoever holds them, no longer the ones their nodes give.
    std::vector<std::shared_ptr<TXMLNode>> old;
    for (TXMLNode* n = live_; n; n = n->nextLive_) {
        if (!n->owned_) continue;
        if (n->node_ && n->node_->_private == n) n->node_->_private = nullptr;
        // Collected and not released here: the last release destroys the object, which would take
        // itself off the list being walked.
        old.push_back(std::move(n->owned_));
    }
    ++epoch_;
    // Released after the epoch has moved on, so a collection that survives in a caller's hands
    // rebuilds its list at the next access.
    old.clear();
}

void TXMLDocument::Refresh() { DropNodeObjects(); }

void TXMLDocument::Parse(const QByteArray& bytes, bool forceUtf8) {
    // The old tree goes first, so a parse that fails leaves the document inactive and every node
    // object taken from it dead.
    FreeDocument();
    bool blank = true;
    for (char c : bytes)
        if (!(c == ' ' || c == '\t' || c == '\r' || c == '\n')) { blank = false; break; }
    // Empty text or white space alone is a document without a root element here, where the parser
    // would report an error.
    if (blank) {
        doc_ = xmlNewDoc(X("1.0"));
        return;
    }
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) throw EXMLDocError(QStringLiteral("Out of memory creating the XML parser"));
    // The first error is the one that tells what is wrong; later ones follow from it.
    FirstError first;
    // The handler is a setting of libxml2 shared by other users on the thread. It is saved and put
    // back before anything can throw, since first lives on this stack frame.
    xmlStructuredErrorFunc oldHandler = xmlStructuredError;
    void* oldContext = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(&first, &FirstError::Record);
    const int opts = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    // Text from a QString has been encoded as UTF-8 by the callers, so a declaration such as
    // ISO-8859-1 inside it must be overridden. Raw bytes leave the choice to the parser.
    xmlDocPtr d = xmlCtxtReadMemory(ctxt, bytes.constData(), bytes.size(), nullptr, forceUtf8 ? "UTF-8" : nullptr, opts);
    xmlSetStructuredErrorFunc(oldContext, oldHandler);
    if (!d || !ctxt->wellFormed) {
        xmlErrorPtr e = xmlCtxtGetLastError(ctxt);
        // The context's last error serves when the handler recorded nothing. The text is copied
        // into reason now, because e belongs to ctxt.
        QString reason = first.seen ? first.message : (e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("malformed document"));
        int line = first.seen ? first.line : (e ? e->line : 0);
        int col = first.seen ? first.column : (e ? e->int2 : 0);
        if (d) xmlFreeDoc(d);
        xmlFreeParserCtxt(ctxt);
        throw EDOMParseError(reason, line, col);
    }
    xmlFreeParserCtxt(ctxt);
    doc_ = d;
}

QString TXMLDocument::XML() const {
    // An inactive document returns its text as it was set, unparsed and therefore unchecked.
    if (!doc_) return pendingXML_;
    return SaveToXML(true, false);
}

void TXMLDocument::SetXML(const QString& text) {
    pendingXML_ = text;
    // An active document is parsed again at once. An inactive one only keeps the text until it is
    // activated, so a syntax error shows up then.
    if (doc_) Parse(text.toUtf8(), true);
}

void TXMLDocument::SetActive(bool active) {
    if (active == Active()) return;
    if (active) Parse(pendingXML_.toUtf8(), true);
    else {
        // Saved before the tree is freed, so that activating again brings back the content, edits
        // included. Node objects handed out earlier stay dead.
        pendingXML_ = SaveToXML(true, false);
        FreeDocument();
    }
}

void TXMLDocument::EnsureActive() {
    if (!doc_) Parse(pendingXML_.toUtf8(), true);
}

void TXMLDocument::LoadFromXML(const QString& text) {
    // Cleared first, so that after a failed parse the document does not come back with its former
    // text.
    pendingXML_.clear();
    Parse(text.toUtf8(), true);
}

void TXMLDocument::LoadFromXML(const QByteArray& bytes) {
    pendingXML_.clear();
    // The bytes keep their own encoding, which the parser takes from the byte order mark or the
    // declaration.
    Parse(bytes, false);
}

void TXMLDocument::LoadFromFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EXMLDocError(QStringLiteral("Cannot open the XML file \"%1\": %2").arg(fileName, f.errorString()));
    LoadFromXML(f.readAll());
}

QByteArray TXMLDocument::SaveToBytes(bool declaration, bool indent) const {
    if (!doc_) return pendingXML_.toUtf8();
    xmlBufferPtr buf = xmlBufferCreate();
    int opts = (declaration ? 0 : XML_SAVE_NO_DECL) | (indent ? XML_SAVE_FORMAT : 0);
    // The output is UTF-8 whatever encoding the document was read from.
    xmlSaveCtxtPtr ctxt = xmlSaveToBuffer(buf, "UTF-8", opts);
    xmlSaveDoc(ctxt, doc_);
    // Closing flushes what is still pending into buf, so the buffer must not be read before this.
    xmlSaveClose(ctxt);
    QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return out;
}

QString TXMLDocument::SaveToXML(bool declaration, bool indent) const {
    return QString::fromUtf8(SaveToBytes(declaration, indent));
}

void TXMLDocument::SaveToFile(const QString& fileName) const {
    QFile f(fileName);
    // Serialised before the file is opened, as opening truncates it: an exception here leaves the
    // former file as it was.
    QByteArray bytes = SaveToBytes(true, false);
    // A short write counts as a failure just like a failed open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw EXMLDocError(QStringLiteral("Cannot write the XML file \"%1\": %2").arg(fileName, f.errorString()));
}

IXMLNodePtr TXMLDocument::DocumentElement() {
    EnsureActive();
    // A document made from blank text has no root element, and the caller gets null.
    xmlNodePtr r = xmlDocGetRootElement(doc_);
    return r ? Wrap(r)->shared_from_this() : nullptr;
}

// Does not activate the document, so text that has been set but not parsed yet counts as empty.
bool TXMLDocument::IsEmptyDoc() const { return !doc_ || !xmlDocGetRootElement(doc_); }

IXMLNodePtr TXMLDocument::AddChild(const QString& tagName, const QString& nsURI) {
    EnsureActive();
    if (xmlDocGetRootElement(doc_)) throw EXMLDocError(QStringLiteral("The document already has a document element"));
    // Without a parent no declaration can be in scope, so a given nsURI is declared on the new
    // element itself.
    xmlNodePtr e = NewElement(nullptr, tagName.toUtf8(), nsURI.toUtf8());
    // Linked before Wrap, because MakeObject applies the root registration only to an element
    // whose parent is the document.
    xmlDocSetRootElement(doc_, e);
    return Wrap(e)->shared_from_this();
}

IXMLNodePtr TXMLDocument::GetDocBinding(const QString& tagName, TXMLNodeFactory factory, const QString& nsURI) {
    rootTag_ = tagName.toUtf8();
    rootNs_ = nsURI.toUtf8();
    rootFactory_ = factory;
    // Objects made before the registration have the old class and are dropped. An inactive
    // document has none, so parsing it is enough.
    if (doc_) DropNodeObjects();
    else EnsureActive();
    if (!xmlDocGetRootElement(doc_)) return AddChild(tagName, nsURI);
    // An existing root is returned even if its name or namespace differs from the registration; it
    // is then a plain TXMLNode.
    return DocumentElement();
}

xmlDocPtr TXMLDocument::Handle() {
    EnsureActive();
    return doc_;
}

IXMLNodePtr TXMLDocument::NodeFor(xmlNodePtr node) {
    // Wrap would put a foreign node's object on this document's live list, so the owner is checked
    // first.
    if (!node || !doc_ || node->doc != doc_) throw EXMLDocError(QStringLiteral("The node does not belong to this document"));
    return Wrap(node)->shared_from_this();
}

QByteArray TXMLDocument::NamespaceBytes(const unsigned char* href) {
    const char* uri = reinterpret_cast<const char*>(href);
    // Returned arrays share their bytes, so many collections of one namespace hold a single copy
    // of its URI. The comparison is case-exact, unlike NsMatches.
    for (const QByteArray& n : namespaces_)
        if (std::strcmp(n.constData(), uri) == 0) return n;
    QByteArray bytes(uri);
    // A document declares a handful of namespaces; past that each is copied as it comes.
    if (namespaces_.size() < 16) namespaces_.push_back(bytes);
    return bytes;
}

TXMLNode* TXMLDocument::MakeObject(xmlNodePtr n) {
    std::shared_ptr<TXMLNode> obj;
    if (n->type == XML_ELEMENT_NODE) {
        xmlNodePtr p = n->parent;
        if (p && p->type == XML_DOCUMENT_NODE) {
            // An empty rootNs_ accepts the root element in any namespace.
            if (rootFactory_ && NameMatches(n, rootTag_.constData()) && NsMatches(n, rootNs_.isEmpty() ? nullptr : X(rootNs_)))
                obj = rootFactory_();
        } else if (p && p->type == XML_ELEMENT_NODE) {
            // Registrations live on the parent's object. If that does not exist yet, Wrap makes it
            // first, and so on up to the document element.
            obj = Wrap(p)->MakeChildObject(n);
        }
    }
    if (!obj) obj = MakeXMLNode<TXMLNode>();
    TXMLNode* const object = obj.get();
    object->Attach(this, n);
    // Recorded before AfterConstruction runs, so that a Wrap of the same node from there finds
    // this object and does not make a second one.
    n->_private = object;
    object->owned_ = std::move(obj);   // the document's reference is the only one
    // Runs last, when the object has its node, its document and its reference, all of which a
    // derived class may use here.
    object->AfterConstruction();
    return object;
}

namespace {
bool IsBlankText(xmlNodePtr n) {
    // CDATA does not count as blank, whatever it contains, while a text node without any
    // characters does.
    if (!n || n->type != XML_TEXT_NODE) return false;
    for (const xmlChar* c = n->content; c && *c; ++c)
        if (!(*c == ' ' || *c == '\t' || *c == '\r' || *c == '\n')) return false;
    return true;
}

xmlNodePtr Indentation(xmlDocPtr doc, int level) {
    // Level 2 gives a line feed and two tabs. The node is returned unlinked, for LinkChild to
    // place.
    QByteArray text("\n");
    text.append(QByteArray(level, '\t'));
    return xmlNewDocTextLen(doc, X(text), text.size());
}
}  // namespace

// Links n into parent's children before ref (at the end when ref is null). Unlike the
// libxml2 insertion calls it never merges a text node into its neighbour.
static void LinkChild(xmlNodePtr parent, xmlNodePtr n, xmlNodePtr ref) {
    n->parent = parent;
    n->next = ref;
    // Without ref the left neighbour is the old last child. In an empty parent that is null, and n
    // becomes first and last child at once. n must not be linked anywhere when it comes here.
    n->prev = ref ? ref->prev : parent->last;
    if (n->prev) n->prev->next = n;
    else parent->children = n;
    if (ref) ref->prev = n;
    else parent->last = n;
}

void TXMLDocument::PlaceElement(xmlNodePtr parent, xmlNodePtr e, xmlNodePtr before) {
    if (!(options_ & doNodeAutoIndent)) {
        if (before) xmlAddPrevSibling(before, e);
        else xmlAddChild(parent, e);
        Changed(parent);
        return;
    }
    // One line per element, one tab per level below the document element; the closing
    // line of the parent stays last.
    int level = 0;
    // Counts the parent and its element ancestors: a child of the document element gets level 1,
    // its grandchildren level 2.
    for (xmlNodePtr p = parent; p && p->type == XML_ELEMENT_NODE; p = p->parent) ++level;
    // When appending, a blank text at the end is taken for the parent's closing line, and the new
    // element goes in front of it.
    if (!before && IsBlankText(parent->last)) before = parent->last;
    // Adding a to an empty root gives line feed, tab, a, line feed. Adding b then finds that last
    // line feed as before and puts line feed, tab, b in front of it, so the closing line is not
    // doubled.
    LinkChild(parent, Indentation(doc_, level), before);
    LinkChild(parent, e, before);
    // Needed only when the parent had no closing line yet. It is indented one level less, to stand
    // under the parent's start tag.
    if (!before) LinkChild(parent, Indentation(doc_, level - 1), nullptr);
    Changed(parent);
}

void TXMLDocument::Changed(xmlNodePtr parent) {
    // Without an object for the element there is no cached list that could be stale, so nothing
    // needs raising.
    if (parent && parent->_private) ++static_cast<TXMLNode*>(parent->_private)->childrenVersion_;
}

void TXMLDocument::Unlink(xmlNodePtr node) {
    // Read first, because xmlUnlinkNode clears the node's parent and Changed needs it.
    xmlNodePtr parent = node->parent;
    xmlUnlinkNode(node);
    // The node is not freed, since objects may still point to it or to nodes below it; they stay
    // usable until FreeDocument. Indentation around it remains in the parent.
    detached_.push_back(node);
    Changed(parent);
}

xmlNodePtr TXMLDocument::NewElement(xmlNodePtr parent, const QByteArray& qname, const QByteArray& href) {
    if (qname.isEmpty()) throw EXMLDocError(QStringLiteral("An element needs a name"));
    QByteArray prefix, local = qname;
    int colon = qname.indexOf(':');
    if (colon >= 0) { prefix = qname.left(colon); local = qname.mid(colon + 1); }
    xmlNsPtr ns = nullptr;
    if (!href.isEmpty() && parent) {
        if (!prefix.isEmpty()) {
            // A prefix that is bound to another URI in scope cannot be reused. ns goes back to
            // null, and the prefix is declared anew on the element below.
            ns = xmlSearchNs(doc_, parent, X(prefix));
            if (ns && (!ns->href || xmlStrcmp(ns->href, X(href)) != 0)) ns = nullptr;
        } else {
            // Without a prefix any declaration of the URI in scope will do, even a prefixed one:
            // "b" below an element with xmlns:x for that URI becomes x:b.
            ns = xmlSearchNsByHref(doc_, parent, X(href));
        }
    }
    xmlNodePtr e = xmlNewDocNode(doc_, ns, X(local), nullptr);
    // No fitting declaration was in scope, so the element carries its own: with the given prefix,
    // or as default namespace when there is none. The element is returned unlinked, and the caller
    // has to place it.
    if (!href.isEmpty() && !ns) {
        ns = xmlNewNs(e, X(href), prefix.isEmpty() ? nullptr : X(prefix));
        xmlSetNs(e, ns);
    }
    return e;
}
