#pragma once
// TF_eDoc_Nativo: the native e-document screen, which works the documents in process
// through the NF-e, CT-e and MDF-e components. The dispatcher creates it (owner the
// application) for a company that does not use the manager server and sets its three
// components up right after. Its document commands are not part of this installation
// yet: every entry operation that would show documents refuses with a clear error
// instead of pretending work was done.
#include "edoc/common/IImplementsEdoc.h"
#include "framework/bases/C_Form5.h"
#include "platform/edoc/EdocComponents.h"
#include <memory>

class TApplication;
class TRichEdit;

class TF_eDoc_Nativo : public TF_Single_Form5, public IImplementsEdoc {
    NF_CLASS(TF_eDoc_Nativo, TF_Single_Form5)
public:
    explicit TF_eDoc_Nativo(TComponent* owner = nullptr);
    explicit TF_eDoc_Nativo(TApplication* app);
    ~TF_eDoc_Nativo() override;

    std::unique_ptr<TspdNFe> spdNFe;
    std::unique_ptr<TspdCTe> spdCTe;
    std::unique_ptr<TspdMDFe> spdMDFe;
    TQuery* Q_NFeSelecionada;  // the NF-e under NORVA.CLAUSULA_IN key 1
    TRichEdit* RichProgresso;  // the screen's log

    // What the caller handed over.
    int32_t vParametroDataFaturamento = 0;
    QString vDataFaturamento;
    int32_t vCodigoEmpresa = 0;
    QString vIdentificador;
    double FEmitente_CTe = 0;

    void parametroControleDataFaturamento(int32_t pParametroDataFaturamento, const QString& pDataFaturamento,
                                          int32_t pCodigoEmpresa) override;
    void gerenciarRomaneio() override;
    void gerenciarCTe() override;
    void gerenciarMDFe() override;
    void gerenciarViagem() override;
    void gerenciarNFSe(int32_t chaveClausulaIn) override;
    void gerenciarOrdemCompra(int32_t id_ordem_compra) override;
    TNFe gerenciarNFe(int32_t id_nota_fiscal, TNFe atual = TNFe()) override;
    void fncSetIdentificador(const QString& pIdentificador) override;
    void fncSetEmitenteCTe(double pEmitente) override;
    TQuery* selecionarNFe() override;
    TQuery* selecionarCTe() override;

private:
    void Monta();
    [[noreturn]] void Indisponivel(const char* operacao) const;
};

extern TFormSlot<TF_eDoc_Nativo> F_eDoc_Nativo;
