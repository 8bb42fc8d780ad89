#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Typed binding of the measurement-units file (root "sensorunits", repeating
// "measurement" elements holding repeating "unit" elements). Reading a child
// element or attribute that is missing first adds it, empty, to the document in
// memory; names match exactly and the first child of a name is the one used.
// The program only reads the file; the setters, Add and Insert complete the
// binding (tests build documents with them).

class TXMLunitType {
public:
    TXMLunitType() = default;
    explicit TXMLunitType(const QDomElement& node) : node_(node) {}

    QDomElement Node() const { return node_; }

    // 0 when the attribute is not an integer.
    int Get_id() const;
    QString Get_symbol() const;
    // Decimal numbers ('.' separator); *ok false when the text is not a finite number.
    double Get_factor(bool* ok = nullptr) const;
    double Get_offset(bool* ok = nullptr) const;

    void Set_id(int id);
    void Set_symbol(const QString& symbol);
    void Set_factor(double factor);
    void Set_offset(double offset);

private:
    mutable QDomElement node_;  // reading adds missing children
};

class TXMLmeasurementType {
public:
    TXMLmeasurementType() = default;
    explicit TXMLmeasurementType(const QDomElement& node) : node_(node) {}

    QDomElement Node() const { return node_; }

    // Number of "unit" children.
    int Count() const;
    QString Get_name() const;
    // Throws std::out_of_range for an index outside 0 .. Count() - 1.
    TXMLunitType Get_unit(int index) const;
    void Set_name(const QString& name);
    TXMLunitType Add();
    // Throws std::out_of_range for an index outside 0 .. Count().
    TXMLunitType Insert(int index);

private:
    mutable QDomElement node_;  // reading adds missing children
};

class TXMLsensorunitsType {
public:
    TXMLsensorunitsType() = default;
    TXMLsensorunitsType(const QDomDocument& document, const QDomElement& root)
        : document_(document), node_(root) {}

    QDomDocument Document() const { return document_; }
    QDomElement Node() const { return node_; }

    // Number of "measurement" children.
    int Count() const;
    // Throws std::out_of_range for an index outside 0 .. Count() - 1.
    TXMLmeasurementType Get_measurement(int index) const;
    TXMLmeasurementType Add();
    // Throws std::out_of_range for an index outside 0 .. Count().
    TXMLmeasurementType Insert(int index);

private:
    QDomDocument document_;  // keeps the document alive with its root
    mutable QDomElement node_;  // reading adds missing children
};

// Loads a units file and binds its root. Throws std::runtime_error with the
// path and the reason when the file cannot be read, is not well-formed XML or
// its root is not "sensorunits".
TXMLsensorunitsType Loadsensorunits(const QString& fileName);

// A new, empty units document.
TXMLsensorunitsType Newsensorunits();
