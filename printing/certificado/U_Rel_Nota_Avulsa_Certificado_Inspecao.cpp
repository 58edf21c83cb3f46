#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "edoc/common/U_DocumentosCarga.h"
#include "shell/U_ErroCarregandoDll.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/editions/EditionRegistry.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
const char* const kDescricaoCertificadoInspecao =
#include "printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.dfm.inc"
    ;
} // namespace

TFormSlot<TF_Rel_Nota_Avulsa_Certificado_Inspecao> F_Rel_Nota_Avulsa_Certificado_Inspecao;

TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent* owner) : TFilter5(owner)
{
    Name(QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao"));
    TFormBuilder(*this, QString::fromUtf8(kDescricaoCertificadoInspecao),
                 QStringLiteral("printing/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.dfm"))
        .BIND_MEMBER(GroupBoxNota)
        .BIND_MEMBER(lblNota)
        .BIND_MEMBER(rgTipoDocumento)
        .BIND_MEMBER(cbxVisualizar);
    OnShow = [this](TObject*) {
        lblNota->Caption(QStringLiteral("Número: ") + FormatFloat(QStringLiteral("0"), NumeroDocumento));
    };
    DoCreate();
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::ColunaEdicao(int tipoDocumento)
{
    return tipoDocumento == 1 ? QStringLiteral("imprime_guia_transito") : QStringLiteral("imprime_certificado_inspecao");
}

// The chosen document's edition is called with this form; a name the module does not
// export (or whose edition is not built) is one error box and the form stays open.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::SpeedButton2Click(TObject* Sender)
{
    if (TipoDocumento() < 0) {
        MessageDlg(QStringLiteral("Informe o tipo de Documento para imprimir!"), mtWarning, mbOK);
        Abort();
    }
    const QString nome = LeConfiguracao(ColunaEdicao(TipoDocumento())).ToString().trimmed();
    try {
        const EditionEntry* e = EditionRegistry::Find(nome, EditionKind::ReportForm);
        if (!e || !EditionRegistry::Available(QString::fromUtf8(e->editionName))) throw ErroCarregandoDll(QStringLiteral("erro tratado"));
        TF_Rel_Nota_Avulsa_Certificado_Inspecao* form = this;
        EditionRegistry::Call<ErroCarregandoDll, EditionKind::ReportForm>(nome, QStringLiteral("erro tratado"), form);
    } catch (const ErroCarregandoDll&) {
        MessageDlg(TipoDocumento() == 1 ? QStringLiteral("Não foi possível executar a impressão da Guia de Trânsito!")
                                        : QStringLiteral("Não foi possível executar a impressão do Certificado de Inspeção!"),
                   mtError, mbOK);
        return;
    }
    TFilter5::SpeedButton2Click(Sender);
}

void RegistraCertificadoInspecaoDocumentosCarga()
{
    RegistraCertificadoCarga([](double idNotaFiscal, const std::optional<double>& numeroDocumento) {
        F_Rel_Nota_Avulsa_Certificado_Inspecao = new TF_Rel_Nota_Avulsa_Certificado_Inspecao(nullptr);
        struct TLiberaCertificado {
            ~TLiberaCertificado()
            {
                TF_Rel_Nota_Avulsa_Certificado_Inspecao* f = F_Rel_Nota_Avulsa_Certificado_Inspecao.get();
                F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
                delete f;
            }
        } libera;
        F_Rel_Nota_Avulsa_Certificado_Inspecao->IdNotaFiscal = idNotaFiscal;
        if (numeroDocumento) F_Rel_Nota_Avulsa_Certificado_Inspecao->NumeroDocumento = *numeroDocumento;
        F_Rel_Nota_Avulsa_Certificado_Inspecao->ShowModal();
    });
}
