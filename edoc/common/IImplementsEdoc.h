#pragma once
// The interface every e-document screen offers its callers, whichever screen the
// company's parameters pick (the manager screen or the native one). A caller holds
// the screen only through this interface and never frees it: the screens are owned
// by the application and live on, hidden, after they close.
#include "platform/core/Exceptions.h"
#include "shell/routines/U_NORVA_Retorno.h"
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

class TQuery;

// What gerenciarNFe gives back: the invoice and its situation after the screen closed.
// NFe, chave_acesso and descricaoFormaEmissao only carry values while a TX2 is built.
struct TNFe {
    int32_t id_nota = 0;
    QStringList NFe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

// The caller's identifier of the purchase-invoice browser: with it gerenciarNFe shows
// an imported purchase document read-only.
inline const QString kIdentificadorNotaEntrada = QStringLiteral("Ex_F_Nota_Entrada_Novo");

class IImplementsEdoc {
public:
    // 1 in pParametroDataFaturamento: sending, resolving and cancelling check the
    // billing date ("dd/mm/yyyy") of every normal-mode invoice of the load list first.
    virtual void parametroControleDataFaturamento(int32_t pParametroDataFaturamento, const QString& pDataFaturamento,
                                                  int32_t pCodigoEmpresa) = 0;
    // The load lists under NORVA.CLAUSULA_IN key 14; key 14 is emptied on return.
    virtual void gerenciarRomaneio() = 0;
    virtual void gerenciarCTe() = 0;                       // key 15
    virtual void gerenciarMDFe() = 0;                      // key 16
    virtual void gerenciarViagem() = 0;                    // key 14
    virtual void gerenciarNFSe(int32_t chaveClausulaIn) = 0;
    virtual void gerenciarOrdemCompra(int32_t id_ordem_compra) = 0;
    // One invoice; without a row the record comes back as the caller passed it.
    virtual TNFe gerenciarNFe(int32_t id_nota_fiscal, TNFe atual = TNFe()) = 0;
    virtual void fncSetIdentificador(const QString& pIdentificador) = 0;
    virtual void fncSetEmitenteCTe(double pEmitente) = 0;
    // The documents selected on the visible tab, as an open query the screen owns.
    virtual TQuery* selecionarNFe() = 0;
    virtual TQuery* selecionarCTe() = 0;
    // The voiding of a range of NF-e numbers through the screen's own NF-e component,
    // which the voiding dialog asks of the screen that opened it when the company's
    // messenger is not the manager: SEFAZ's reply read into the record ("102" is the
    // accepted voiding). A screen without such a component (the manager's) keeps this
    // default: the company's component screen is not the one open.
    virtual TRetornoManager InutilizarNFe(const QString& aAno, const QString& aCNPJCPF, const QString& aJustificativa,
                                          const QString& aNFFin, const QString& aNFIni, const QString& aSerie, const QString& aModelo)
    {
        throw Exception(kTelaEdocInutilizacaoNaoAberta);
    }
    static inline const QString kTelaEdocInutilizacaoNaoAberta = QStringLiteral("A tela de documentos eletrônicos da empresa não está aberta.");

protected:
    // Never freed through the interface.
    ~IImplementsEdoc() = default;
};

// The overriding declarations of the interface, in its slot order, for a screen that
// implements every slot (InutilizarNFe keeps its own declaration where a screen has it).
#define IMPLEMENTA_IIMPLEMENTSEDOC                                                                                   \
    void parametroControleDataFaturamento(int32_t pParametroDataFaturamento, const QString& pDataFaturamento,        \
                                          int32_t pCodigoEmpresa) override;                                          \
    void gerenciarRomaneio() override;                                                                               \
    void gerenciarCTe() override;                                                                                    \
    void gerenciarMDFe() override;                                                                                   \
    void gerenciarViagem() override;                                                                                 \
    void gerenciarNFSe(int32_t chaveClausulaIn) override;                                                            \
    void gerenciarOrdemCompra(int32_t id_ordem_compra) override;                                                     \
    TNFe gerenciarNFe(int32_t id_nota_fiscal, TNFe atual = TNFe()) override;                                         \
    void fncSetIdentificador(const QString& pIdentificador) override;                                                \
    void fncSetEmitenteCTe(double pEmitente) override;                                                               \
    TQuery* selecionarNFe() override;                                                                                \
    TQuery* selecionarCTe() override;
