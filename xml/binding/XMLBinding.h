#pragma once
// Shared frame of the generated XML data bindings (one C++ namespace per schema and
// version, generated from a .bind table by xml/tools/xmlbindgen.py).
//
// Every binding object is a view on one element of a TXMLDocument: reads fetch from the
// DOM, writes store into it at once, every value is text. Member kinds:
//   attribute      Get_X reads the attribute X (created empty when absent and the
//                  document auto-creates), Set_X sets it;
//   text element   Get_X reads the single text of the child X, Set_X writes it;
//   complex child  Get_X returns the child X as its interface (read only);
//   repeated child Get_X returns the collection the node made at construction.
// Children are looked up by qualified or local name in the element's own namespace
// (the XML-DSig Signature in that namespace too), attributes by name in any namespace.
#include "platform/xml/XMLDoc.h"

inline constexpr const char* XMLDSigNamespace = "http://www.w3.org/2000/09/xmldsig#";

// Description of the generated classes, for checks and generic walks.
enum class TXMLMemberKind { Attribute, Text, Complex, Repeated, RepeatedText, Items };
enum class TXMLClassKind { Node, List, TextList, Sequence, TextSequence };

struct TXMLMemberInfo {
    const char* name;
    TXMLMemberKind kind;
    const char* type;                              // class of a complex child or collection;
                                                   // Items: the item class, nullptr for text items
    QString (*read)(TXMLNode*);                    // attribute and text members
    void (*write)(TXMLNode*, const QString&);      // attribute and text members
    IXMLNodePtr (*node)(TXMLNode*);                // complex and repeated members
};

struct TXMLClassInfo {
    const char* className;
    const char* interfaceName;
    const char* iid;
    TXMLClassKind kind;
    const char* tags;                              // elements the class binds, comma separated
    const TXMLMemberInfo* members;
    int memberCount;
    int operations;                                // operations of the interface's own
    const char* itemTag;                           // collections: the tag they collect
    const char* itemClass;                         // collections: the class of their items
};

struct TXMLBindingFamily {
    const char* name;
    const char* rootTag;
    const char* rootClass;
    const char* targetNamespace;
    const TXMLClassInfo* classes;
    int classCount;
};

const TXMLClassInfo* FindBindingClass(const TXMLBindingFamily& family, const QString& className);
const TXMLMemberInfo* FindBindingMember(const TXMLClassInfo& cls, const QString& name);

// The class name of a node object ("TXMLIde"; "TXMLNode" for a plain node).
QString XMLClassName(const TXMLNode& node);

// Reads the text at a path of members from a binding object, through the generated
// accessors: "NFe/infNFe/det[1]/prod/cProd", "protNFe/versao", "det[0]/prod/NVE[2]".
// [i] picks an item of a repeated member (0-based).
QString ReadBindingPath(const TXMLBindingFamily& family, const IXMLNodePtr& from, const QString& path);

// The node value of an element, converted to text: the element's text, but an element
// without text has a null node value, and converting null to text fails with
// "Could not convert variant of type (Null) into type (OleStr)" (EConvertError). Text
// lists that read their items by node value (read=value in the table) go through here.
QString XMLNodeValueText(const TXMLNode& node);
