#pragma once
// XML DOM over libxml2, in the vocabulary of the class library's XML DOM that the
// bindings and the import screens are written against: TXMLDocument, IXMLNode,
// IXMLNodeList, IXMLNodeCollection, ChildNodes, AttributeNodes, Text...
//
// Identity: one libxml2 node has at most one canonical wrapper at a time (kept in
// node->_private and owned by the document), so repeated lookups of one element give
// the same object. Callers hold wrappers through shared_ptr; a wrapper that outlives
// its document (or a reload of it) is marked dead and raises EXMLDocError on use
// instead of touching freed memory.
//
// White space is kept when parsing. Node names and texts are UTF-8 inside libxml2
// and QString outside.
#include "platform/core/Exceptions.h"

#include <QtCore/QString>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
using xmlDocPtr = _xmlDoc*;
using xmlNodePtr = _xmlNode*;

class TXMLDocument;
class TXMLNode;
class TXMLNodeList;
class TXMLNodeCollection;

using IXMLDocument = TXMLDocument;
using IXMLNode = TXMLNode;
using IXMLNodeList = TXMLNodeList;
using IXMLNodeCollection = TXMLNodeCollection;
using IXMLNodePtr = std::shared_ptr<TXMLNode>;
using IXMLNodeCollectionPtr = std::shared_ptr<TXMLNodeCollection>;

// Failures of the DOM: a missing node with auto-creation off, an element that is not a
// text element, a node used after its document went away.
class EXMLDocError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EXMLDocError"; }
};

// Document text that does not parse. Line and LinePos are 1-based.
class EDOMParseError : public EXMLDocError {
public:
    EDOMParseError(const QString& reason, int line, int linePos);
    const char* ClassName() const override { return "EDOMParseError"; }
    const QString& Reason() const { return reason_; }
    int Line() const { return line_; }
    int LinePos() const { return linePos_; }

private:
    QString reason_;
    int line_;
    int linePos_;
};

// A node converted to an interface that its class does not implement.
class EIntfCastError : public Exception {
public:
    explicit EIntfCastError(const QString& message = QStringLiteral("Interface not supported"))
        : Exception(message) {}
    const char* ClassName() const override { return "EIntfCastError"; }
};

enum TNodeType {
    ntReserved, ntElement, ntAttribute, ntText, ntCData, ntEntityRef, ntEntity,
    ntProcessingInstr, ntComment, ntDocument, ntDocType, ntDocFragment, ntNotation
};

// Document options. doNodeAutoCreate: a lookup by name of a missing element or
// attribute creates it empty instead of failing with "Node "%s" not found".
// doNodeAutoIndent: every element the DOM adds stands on a line of its own, indented
// by one tab per level (the line breaks and tabs are text nodes, counted as children).
enum TXMLDocOption : unsigned {
    doNodeAutoCreate = 1u << 0,
    doNodeAutoIndent = 1u << 1,
};
using TXMLDocOptions = unsigned;

// Makes the object that represents an element (a binding class or a plain node).
using TXMLNodeFactory = std::shared_ptr<TXMLNode> (*)();
// Tells whether a node object implements a collection's item interface.
using TXMLItemCheck = bool (*)(const TXMLNode*);

// One child class of a binding class: the tag, the factory and the namespace (nullptr:
// the element's own). Generated code keeps these in constant tables, one per class.
struct TXMLChildClass {
    const char* tag;
    TXMLNodeFactory factory;
    const char* nsURI;
};

// Node objects come and go by the thousand with the documents that make them (one per
// item of a large list, all dropped with the document): their blocks are kept, per
// thread and up to a bound, for the next ones instead of going back to the allocator.
namespace XMLNodeBlocks {
void* Take(std::size_t bytes);
void Give(void* block, std::size_t bytes) noexcept;
}  // namespace XMLNodeBlocks

template <class T>
struct TXMLNodeAllocator {
    using value_type = T;
    TXMLNodeAllocator() = default;
    template <class U>
    TXMLNodeAllocator(const TXMLNodeAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(XMLNodeBlocks::Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { XMLNodeBlocks::Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const TXMLNodeAllocator<U>&) const noexcept { return true; }
};

// A node object of class T with its count, in one kept block.
template <class T>
std::shared_ptr<T> MakeXMLNode() { return std::allocate_shared<T>(TXMLNodeAllocator<T>()); }

template <class T>
std::shared_ptr<TXMLNode> XMLNodeClass() { return MakeXMLNode<T>(); }

template <class I>
bool XMLImplements(const TXMLNode* node);

// The child or attribute list of one node. Obtained from ChildNodes() or
// AttributeNodes(); lives as long as its node.
class TXMLNodeList {
public:
    int Count() const;
    IXMLNodePtr Get(int index) const;                  // "List index out of bounds (%d)"
    IXMLNodePtr operator[](int index) const { return Get(index); }
    IXMLNodePtr First() const;                         // nullptr when empty
    IXMLNodePtr Last() const;
    // First node matching the name (qualified or local). Children match only in the
    // list owner's namespace (any namespace when the owner has none, or in nsURI when
    // given); attributes match in any namespace. nullptr when absent.
    IXMLNodePtr FindNode(const QString& name) const;
    IXMLNodePtr FindNode(const QString& name, const QString& nsURI) const;
    // As FindNode, but an absent node is created (auto-creation on) or raises
    // "Node "%s" not found" (auto-creation off).
    IXMLNodePtr Nodes(const QString& name) const;
    IXMLNodePtr operator[](const QString& name) const { return Nodes(name); }
    int IndexOf(const IXMLNodePtr& node) const;
    int IndexOf(const QString& name) const;
    void Delete(int index);
    void Delete(const QString& name);
    int Remove(const IXMLNodePtr& node);               // former index, -1 when not here
    void Clear();

private:
    friend class TXMLNode;
    TXMLNodeList(TXMLNode* owner, bool attributes) : owner_(owner), attributes_(attributes) {}
    TXMLNode* owner_;
    bool attributes_;
};

class TXMLNode : public std::enable_shared_from_this<TXMLNode> {
public:
    TXMLNode() = default;
    virtual ~TXMLNode();
    TXMLNode(const TXMLNode&) = delete;
    TXMLNode& operator=(const TXMLNode&) = delete;

    // Name of the object's class ("TXMLNode", or the binding class).
    virtual const char* ClassName() const { return "TXMLNode"; }
    TXMLDocument* OwnerDocument() const;
    xmlNodePtr Handle() const;                 // the libxml2 node (throws when dead)
    bool IsAlive() const { return node_ != nullptr; }

    TNodeType NodeType() const;
    QString NodeName() const;                  // qualified name; "#text", "#comment"...
    QString LocalName() const;
    QString Prefix() const;
    QString NamespaceURI() const;
    IXMLNodePtr ParentNode() const;            // nullptr for the document element
    // The node after / before this one under the same parent (any kind, as ChildNodes
    // lists them); nullptr at either end, for the document element and for attributes.
    IXMLNodePtr NextSibling() const;
    IXMLNodePtr PreviousSibling() const;

    // XPath 1.0 from this node over libxml2's own engine. Prefixes in the expression
    // ("//nfe:docZip") resolve through `namespaces` (prefix, URI) first, then through
    // the prefixes declared in scope of this node; an element in a default namespace
    // is reached only through a prefix bound to its URI. Nodes in document order; an
    // expression that is not valid, or does not give nodes, raises EXMLDocError.
    using TXPathNamespaces = std::vector<std::pair<QString, QString>>;
    std::vector<IXMLNodePtr> SelectNodes(const QString& xpath, const TXPathNamespaces& namespaces = {});
    IXMLNodePtr SelectNode(const QString& xpath, const TXPathNamespaces& namespaces = {});  // first or nullptr

    // Text of an element: the value of its one text or CDATA child, otherwise "Element
    // "%s" does not contain a single text node"; an element without children is given an
    // empty text child first and reads empty (writing one does the same before setting
    // the text). Text of an attribute, text, CDATA or comment node: its value.
    QString Text() const;
    void SetText(const QString& text);
    QString NodeValue() const { return Text(); }
    void SetNodeValue(const QString& value) { SetText(value); }
    bool IsTextElement() const;
    bool HasChildNodes() const;

    TXMLNodeList& ChildNodes();
    TXMLNodeList& AttributeNodes();
    QString Attributes(const QString& name) const;     // empty when absent (creates nothing)
    bool HasAttribute(const QString& name) const;
    void SetAttribute(const QString& name, const QString& value);
    void SetAttributeNS(const QString& qualifiedName, const QString& nsURI, const QString& value);
    // Declares prefix (empty: default namespace) for nsURI on this element.
    void DeclareNamespace(const QString& prefix, const QString& nsURI);

    // New element child, in this element's namespace (or nsURI), appended (index -1)
    // or put at that child position. A prefix in the tag selects or declares it.
    IXMLNodePtr AddChild(const QString& tagName, int index = -1);
    IXMLNodePtr AddChild(const QString& tagName, const QString& nsURI, int index = -1);

    // The node serialised (no declaration).
    QString XML() const;

    // Child class registration: a child element matching tag (in nsURI, or in this
    // element's own namespace when nsURI is empty) is represented by the class that
    // factory makes. Registering a tag again replaces its class; the objects already made
    // for the children are made again.
    void RegisterChildNode(const QString& tagName, TXMLNodeFactory factory, const QString& nsURI = QString());

    // Fast paths for generated code: names are UTF-8 literals; ns nullptr = own namespace.
    IXMLNodePtr FindChild(const char* name, const char* nsURI = nullptr) const;
    IXMLNodePtr ChildNode(const char* name, const char* nsURI = nullptr);   // find, create or fail
    QString ChildText(const char* name, const char* nsURI = nullptr);
    void SetChildText(const char* name, const QString& text, const char* nsURI = nullptr);
    QString AttributeText(const char* name);                                // find, create or fail
    void SetAttributeText(const char* name, const QString& text);
    // tagName and nsURI must be string literals (they are kept, not copied).
    void RegisterChildNode(const char* tagName, TXMLNodeFactory factory, const char* nsURI = nullptr);
    // The child classes of a whole table at once, in its order; the table must outlive
    // the node (generated code passes a constant one: nothing is copied).
    void RegisterChildNodes(const TXMLChildClass* table, size_t count);

protected:
    // Runs once, right after the DOM made the object for its node: binding classes
    // register their child classes and create their collections here.
    virtual void AfterConstruction() {}

    // Creates a collection object of class T over this element's children of itemTag
    // (a string literal: it is kept, not copied).
    template <class T>
    std::shared_ptr<T> CreateCollection(const char* itemTag, TXMLItemCheck itemCheck) {
        auto list = MakeXMLNode<T>();
        InitCollection(list.get(), itemTag, itemCheck);
        return list;
    }

private:
    friend class TXMLDocument;
    friend class TXMLNodeList;
    friend class TXMLNodeCollection;

    struct ChildClass {
        QByteArray tag;
        QByteArray ns;          // empty: the element's own namespace
        TXMLNodeFactory factory;
    };

    // Every call on a node checks this: the test stays inline, the error out of line.
    void CheckAlive() const {
        if (!node_) [[unlikely]] DeadNode();
    }
    [[noreturn]] static void DeadNode();
    xmlNodePtr ChildElement(const char* name, const char* nsURI);
    xmlNodePtr MissingChild(const char* name, const char* nsURI);
    TXMLNodeFactory ChildFactory(xmlNodePtr child) const;
    void InitCollection(TXMLNodeCollection* list, const char* itemTag, TXMLItemCheck itemCheck);
    std::shared_ptr<TXMLNode> MakeChildObject(xmlNodePtr child) const;
    const std::vector<xmlNodePtr>& Kids() const;
    void Attach(TXMLDocument* doc, xmlNodePtr node);
    void Detach();

    TXMLDocument* doc_ = nullptr;
    xmlNodePtr node_ = nullptr;
    TXMLNode* prevLive_ = nullptr;   // every object of a document, for marking them dead
    TXMLNode* nextLive_ = nullptr;
    // The document's reference to the object its node gives (none on other objects: a
    // collection, an object the document dropped).
    std::shared_ptr<TXMLNode> owned_;
    const TXMLChildClass* childTable_ = nullptr;   // registered before childClasses_
    size_t childTableSize_ = 0;
    std::vector<ChildClass> childClasses_;
    // The class last found for a child: its name (in the document's dictionary) and
    // namespace, and the factory (nullptr: a plain node).
    mutable const void* lastChildName_ = nullptr;
    mutable const void* lastChildNs_ = nullptr;
    mutable TXMLNodeFactory lastChildFactory_ = nullptr;
    std::unique_ptr<TXMLNodeList> childList_;
    std::unique_ptr<TXMLNodeList> attrList_;
    mutable std::vector<xmlNodePtr> kids_;
    mutable uint64_t kidsStamp_ = 0;
    uint64_t childrenVersion_ = 1;   // bumped whenever this element's children change
};

// The children of one tag under one element, in document order. A collection class of
// a repeated member works on the element of the node that created it; a collection node
// class (its own element is the run of items) sets its item tag in AfterConstruction.
class TXMLNodeCollection : public TXMLNode {
public:
    const char* ClassName() const override { return "TXMLNodeCollection"; }
    int Count() const;
    IXMLNodePtr Nodes(int index) const;        // "List index out of bounds (%d)"
    void Clear();
    void Delete(int index);
    int Remove(const IXMLNodePtr& node);       // former item index, -1 when not an item
    QString ItemTag() const { return QString::fromUtf8(FItemTag); }

protected:
    // tag must be a string literal (it is kept, not copied).
    void SetItemTag(const char* tag) {
        FItemTag = QByteArray::fromRawData(tag, static_cast<qsizetype>(std::strlen(tag)));
        const char* colon = std::strchr(tag, ':');
        itemLocal_ = colon ? colon + 1 : tag;
        itemPrefixed_ = colon != nullptr;
        itemName_ = nullptr;
    }
    void SetItemInterface(TXMLItemCheck check) { FItemInterface = check; }
    void SetItemNS(const QByteArray& ns) { FItemNS = ns; nsSet_ = true; }
    void AfterConstruction() override;
    // New item element: at the end (index -1) or at child position index of the
    // element (0 to the number of its child nodes, else the list-index error).
    IXMLNodePtr AddItem(int index);

private:
    friend class TXMLNode;
    const std::vector<xmlNodePtr>& Items() const;
    bool IsItem(xmlNodePtr child) const;

    QByteArray FItemTag;
    const char* itemLocal_ = "";     // the tag without its prefix
    bool itemPrefixed_ = false;      // the tag has a prefix
    // The item's name as the document's dictionary keeps it: the same pointer is the
    // same name, no comparison needed.
    mutable const void* itemName_ = nullptr;
    QByteArray FItemNS;
    bool nsSet_ = false;
    TXMLItemCheck FItemInterface = nullptr;
    mutable std::vector<xmlNodePtr> items_;
    mutable const TXMLNode* itemsOwner_ = nullptr;
    mutable uint64_t itemsVersion_ = 0;
    mutable uint64_t itemsEpoch_ = 0;
};

class TXMLDocument {
public:
    TXMLDocument();
    ~TXMLDocument();
    TXMLDocument(const TXMLDocument&) = delete;
    TXMLDocument& operator=(const TXMLDocument&) = delete;

    TXMLDocOptions Options() const { return options_; }
    void SetOptions(TXMLDocOptions options) { options_ = options; }
    bool AutoCreate() const { return (options_ & doNodeAutoCreate) != 0; }

    // The document text. Setting it on an active document parses it at once; on an
    // inactive one it is parsed when the document is activated.
    QString XML() const;
    void SetXML(const QString& text);
    bool Active() const { return doc_ != nullptr; }
    void SetActive(bool active);

    void LoadFromXML(const QString& text);
    void LoadFromXML(const QByteArray& bytes);   // raw bytes, encoding from the declaration
    void LoadFromFile(const QString& fileName);
    QString SaveToXML(bool declaration = true, bool indent = false) const;
    QByteArray SaveToBytes(bool declaration = true, bool indent = false) const;
    void SaveToFile(const QString& fileName) const;

    IXMLNodePtr DocumentElement();              // nullptr when the document is empty
    // Creates the document element (the document must have none).
    IXMLNodePtr AddChild(const QString& tagName, const QString& nsURI = QString());
    bool IsEmptyDoc() const;

    // Binds the document element of tag/nsURI to the class that factory makes: drops
    // the current node objects (or activates the document), creates the document element
    // when there is none, and returns the object of the document element.
    IXMLNodePtr GetDocBinding(const QString& tagName, TXMLNodeFactory factory, const QString& nsURI);

    // The libxml2 document (signing works on it). After changing the tree directly,
    // call Refresh() so that node objects and cached lists are rebuilt.
    xmlDocPtr Handle();
    void Refresh();

    // The object for any node of this document (creating it when needed).
    IXMLNodePtr NodeFor(xmlNodePtr node);

private:
    friend class TXMLNode;
    friend class TXMLNodeList;
    friend class TXMLNodeCollection;

    void EnsureActive();
    void Parse(const QByteArray& bytes, bool forceUtf8);
    void FreeDocument();
    void DropNodeObjects();
    TXMLNode* Wrap(xmlNodePtr node);          // the node's object, made when it has none
    TXMLNode* MakeObject(xmlNodePtr node);
    void Changed(xmlNodePtr parent);
    void SetElementText(xmlNodePtr element, const QString& text);
    void PlaceElement(xmlNodePtr parent, xmlNodePtr element, xmlNodePtr before);
    void Unlink(xmlNodePtr node);
    xmlNodePtr NewElement(xmlNodePtr parent, const QByteArray& qname, const QByteArray& ns);
    // The namespace URI as bytes, one shared copy per namespace of the document.
    QByteArray NamespaceBytes(const unsigned char* href);

    xmlDocPtr doc_ = nullptr;
    TXMLDocOptions options_ = doNodeAutoCreate;
    QString pendingXML_;
    QByteArray rootTag_;
    QByteArray rootNs_;
    TXMLNodeFactory rootFactory_ = nullptr;
    TXMLNode* live_ = nullptr;                         // every node object of this document
    std::vector<xmlNodePtr> detached_;                 // removed subtrees, freed with the document
    uint64_t epoch_ = 1;                               // bumped when node objects are dropped
    // Every item of a repeated member makes collections that keep their namespace: a
    // document's few namespaces are kept here once and shared by all of them.
    std::vector<QByteArray> namespaces_;
};

// The class of the last node found to implement I. Every item of a large document's
// list is of one class: after the first, the check is a comparison of class identities
// instead of a walk of the class hierarchy. Any class once seen implementing I always
// does, so a stale value between threads is still a right answer.
template <class I>
inline std::atomic<const std::type_info*> XMLKnownImplementation{nullptr};

template <class I>
bool XMLImplements(const TXMLNode* node) {
    if (!node) return false;
    const std::type_info& type = typeid(*node);
    if (XMLKnownImplementation<I>.load(std::memory_order_relaxed) == &type) return true;
    if (!dynamic_cast<const I*>(node)) return false;
    XMLKnownImplementation<I>.store(&type, std::memory_order_relaxed);
    return true;
}

// Interface conversion of a node: "Interface not supported" when it does not implement I;
// an empty reference converts to an empty one.
template <class I>
std::shared_ptr<I> XMLCast(const IXMLNodePtr& node) {
    if (!node) return nullptr;   // an empty reference stays empty
    // An interface that is a plain base of the node classes converts without a walk of
    // the hierarchy once the node's class is known to implement it.
    if constexpr (requires(TXMLNode* n) { static_cast<I*>(n); }) {
        if (XMLImplements<I>(node.get())) return std::static_pointer_cast<I>(node);
        throw EIntfCastError();
    } else {
        auto result = std::dynamic_pointer_cast<I>(node);
        if (!result) throw EIntfCastError();
        return result;
    }
}
// The same for a node the caller gives up (a lookup's result): the reference moves into
// the interface's pointer instead of being counted once more and dropped.
template <class I>
std::shared_ptr<I> XMLCast(IXMLNodePtr&& node) {
    if (!node) return nullptr;
    if constexpr (requires(TXMLNode* n) { static_cast<I*>(n); }) {
        if (XMLImplements<I>(node.get())) return std::static_pointer_cast<I>(std::move(node));
        throw EIntfCastError();
    } else {
        auto result = std::dynamic_pointer_cast<I>(std::move(node));
        if (!result) throw EIntfCastError();
        return result;
    }
}
template <class I>
bool XMLSupports(const IXMLNodePtr& node, std::shared_ptr<I>& out) {
    out = std::dynamic_pointer_cast<I>(node);
    return out != nullptr;
}
