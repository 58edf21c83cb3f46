#pragma once
// The scripted e-document components of the tests (gtest-free).
//
//   ScopedEdocFake sefaz;                                   // new components forward here
//   sefaz.Responde("EnviarNF", RespostaLoteRecebido("351000000000001"));
//   sefaz.Responde("ConsultarRecibo", RespostaReciboEmProcessamento("351..."));
//   sefaz.Responde("ConsultarRecibo", RespostaReciboProcessado("351...", {{chave, "100", ...}}))
//        .Grava(NomeArquivoXmlNFe(chave), "<nfeProc>...</nfeProc>");
//   sefaz.Falha("TspdCTe.EnviarCTSincrono", "EspdManCTeException: tempo esgotado");
//   ... run the screen ...
//   EXPECT_EQ(sefaz.Metodos(), QStringList({"TspdNFe.ConverterLoteParaXml", ...}));
//   EXPECT_EQ(sefaz.Ultima("EnviarNF")->Argumento("aNumLote"), "1");
//
// Every call is recorded in order with its arguments and the component's settings at that
// moment; secrets (the certificate and mail passwords) are recorded masked. Answers are
// queued per call, "Componente.Metodo" or just "Metodo" for any component; each call takes
// the next answer and the last one repeats. An answer may raise the component's exception
// (Falha), write files into the component's XML folder (Grava) and wait first (Demora,
// through the clock: a fake clock only moves on). Calls without a scripted answer:
// conversions return "XML(<text>)", signatures "ASSINADO(<xml>)", exports write a small
// PDF file at the path asked for, prints and mails do nothing; any other call raises
// EspdComponentException saying that nothing was scripted for it.
//
// The fake must outlive the components created while it is installed.
#include "platform/edoc/EdocComponents.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <deque>
#include <map>
#include <utility>
#include <vector>

struct TChamadaEdoc {
    QString Componente;  // "TspdNFe", "TspdCTe", "TspdMDFe"
    QString Metodo;      // "EnviarNF"
    std::vector<std::pair<QString, QString>> Argumentos;  // in the call's order
    // The settings when called: "CNPJ=...;UF=...;Ambiente=1;ModoOperacao=0;..."
    QString Configuracao;

    // The value of an argument; empty when there is none of that name.
    QString Argumento(const QString& nome) const;
    bool TemArgumento(const QString& nome) const;
    // "TspdNFe.EnviarNF(aNumLote=1, aLote=...)"
    QString Texto() const;
};

struct TRespostaEdoc {
    QString Texto;
    QString Erro;  // not empty: the call raises EspdComponentException with it
    int DemoraMs = 0;
    std::vector<std::pair<QString, QString>> Arquivos;  // name in the XML folder, content

    TRespostaEdoc& Grava(const QString& nomeArquivo, const QString& conteudo);
    TRespostaEdoc& Demora(int ms);
};

class TEdocFake {
public:
    TEdocFake() = default;
    TEdocFake(const TEdocFake&) = delete;
    TEdocFake& operator=(const TEdocFake&) = delete;
    virtual ~TEdocFake() = default;

    // Factories that make components forward to this fake.
    TImplementacaoEdoc Implementacao();

    TRespostaEdoc& Responde(const QString& chamada, const QString& texto);
    TRespostaEdoc& Falha(const QString& chamada, const QString& mensagem);

    const std::vector<TChamadaEdoc>& Chamadas() const { return chamadas_; }
    // "TspdNFe.EnviarNF" for every call, in order.
    QStringList Metodos() const;
    // The last call of "Componente.Metodo" or "Metodo"; nullptr when none.
    const TChamadaEdoc* Ultima(const QString& chamada) const;
    int Contagem(const QString& chamada) const;
    // Every call as text, one per line.
    QString Descreve() const;
    void LimpaChamadas() { chamadas_.clear(); }

    // The mask recorded in place of a secret.
    static QString Mascara() { return QStringLiteral("****"); }

    // Used by the forwarding implementations: records the call and gives its answer.
    using TArgumentos = std::vector<std::pair<QString, QString>>;
    enum class TPadrao { Nenhum, Converte, Assina, ExportaPdf, Silencio };
    QString Atende(const TspdComponenteEdoc& componente, const QString& pastaXml, const char* metodo,
                   TArgumentos argumentos, TPadrao padrao = TPadrao::Nenhum, const QString& arquivoPdf = QString());

private:
    TRespostaEdoc* ProximaResposta(const QString& componente, const QString& metodo);
    struct TFila {
        std::deque<TRespostaEdoc> respostas;
        size_t proxima = 0;
    };
    std::map<QString, TFila> filas_;
    std::vector<TChamadaEdoc> chamadas_;
};

// A fake installed for the lifetime of the guard.
class ScopedEdocFake : public TEdocFake {
public:
    ScopedEdocFake() : guarda_(Implementacao()) {}

private:
    ScopedImplementacaoEdoc guarda_;
};
