#pragma once
// The records through which the outcome of every electronic-document operation
// (sending, querying, cancelling or closing an NF-e, CT-e or MDF-e) travels: the SEFAZ
// reply parsers fill them, the e-document and purchase-invoice screens read them.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <vector>

// The result of one operation on one document. Dates are the texts the reply carried.
struct TRetornoManager {
    double id_documento = 0;
    QString recibo;
    QString protocolo;
    QString chaveAcesso;
    QString digitoChaveAcesso;
    QString formaEmissao;
    QString modeloDocumento;
    QString codigoRetorno;
    QString descricaoRetorno;
    QString situacao;          // compared with "P" and "C"
    QString descricaoSituacao;
    QString eMailEnviado;
    QString destinatariosEmail;
    QString descricaoFormaEmissao; // compared with "CONTINGENCIA" and "FS-DA"
    QString dataCancelamento;
    QString dataAutorizacao;
    QString numero_documento;
    QString serie_documento;
    QString protocoloCancelamento;
    QString xmlDestinatario;
    QString dataEncerramento;
    QString protocoloEncerramento;
    QString retorno_completo;
    bool EPEC = false;
    // The reply's XML as lines, or nothing. Not owned: the code that fills the record
    // and the code that reads it agree on its lifetime.
    QStringList* XML = nullptr;
};

// One result per document of a batch reply. Copies share the same elements (a copy
// is another reference to the one array), as the records that carry it expect.
class TArrayRetornoSefaz {
public:
    TArrayRetornoSefaz() : itens_(std::make_shared<std::vector<TRetornoManager>>()) {}

    int Length() const { return int(itens_->size()); }
    // New elements start all-empty; existing ones are kept.
    void SetLength(int tamanho) { itens_->resize(tamanho < 0 ? 0 : size_t(tamanho)); }
    TRetornoManager& operator[](int i) { return itens_->at(size_t(i)); }
    const TRetornoManager& operator[](int i) const { return itens_->at(size_t(i)); }
    auto begin() { return itens_->begin(); }
    auto end() { return itens_->end(); }
    auto begin() const { return itens_->cbegin(); }
    auto end() const { return itens_->cend(); }

private:
    std::shared_ptr<std::vector<TRetornoManager>> itens_;
};

// The reply to a receipt query of a batch; field names are the NF-e reply tags.
struct TRetornoRecibo {
    QString nRec;
    QString cStat;
    QString xMotivo;
    QString cUF;
    QString dhRecbto;
    TArrayRetornoSefaz protNFe;
};

// Frees the XML lines the reply reader left in each document of a receipt.
inline void LiberaXmlRecibo(TRetornoRecibo& recibo)
{
    for (TRetornoManager& d : recibo.protNFe) {
        delete d.XML;
        d.XML = nullptr;
    }
}
