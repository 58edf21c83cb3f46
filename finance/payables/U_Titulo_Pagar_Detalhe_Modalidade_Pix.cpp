// The PIX keys of the payment-modality window's Itaú, CNAB 240 Bradesco, Sofisa and
// Banrisul tabs: the key type's length limit, the characters a key takes, the checks on
// leaving it, and the Banrisul switch between a key and the supplier's account.
#include "finance/payables/RegrasChavePixModalidade.h"
#include "finance/payables/RegrasConfiguraModalidade.h"
#include "finance/payables/RegrasTituloPagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosChavePix()
{
    for (const TChavePixModalidade& c : ChavesPixModalidade()) {
        const TChavePixModalidade* p = &c;
        auto& grupo = Controle<TCustomRadioGroup>(QLatin1String(c.grupo));
        auto& chave = Controle<TCustomEdit>(QLatin1String(c.chave));
        const bool banrisul = QLatin1String(c.grupo) == QLatin1String("ckb_Banrisul_tipo_chave_pix");
        grupo.OnClick = [this, p, &grupo, banrisul](TObject*) {
            TipoChavePixChange(*p, grupo.ItemIndex());
            if (banrisul) ckb_Banrisul_tipo_chave_pixClick(nullptr);
        };
        chave.OnKeyPress = [&grupo, &chave](TObject*, QChar& k) {
            const TTeclaChavePixModalidade t = TeclaChavePixModalidade(grupo.ItemIndex(), chave.Text(), k);
            if (t.Texto != chave.Text()) chave.Text(t.Texto);
            if (t.CursorNoFim) chave.SelStart(int(chave.Text().size()));
            if (t.Descarta) k = QChar();
        };
        chave.OnExit = [this, p](TObject*) { ChavePixExit(*p); };
    }
    for (const char* c : {"rgpBanrisulCamaraCompensacao", "rgpSafraCamaraCompensacao"})
        Controle<TCustomRadioGroup>(QLatin1String(c)).OnClick = [this](TObject* s) { rgpBanrisulCamaraCompensacaoClick(s); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChavePixChange(const TChavePixModalidade& c, int item)
{
    auto& chave = Controle<TCustomEdit>(QLatin1String(c.chave));
    chave.MaxLength(LimiteChavePixModalidade(item));
    // A key kind that empties on change clears the typed key.
    if (!c.esvaziaNaTroca) return;
    TQuery& r = Registro();
    if (EmEdicao(&r))
        r.FieldByName(QStringLiteral("CHAVE_PIX")).Clear();
    else
        chave.Text(QString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixExit(const TChavePixModalidade& c)
{
    auto& chave = Controle<TCustomEdit>(QLatin1String(c.chave));
    const int item = Controle<TCustomRadioGroup>(QLatin1String(c.grupo)).ItemIndex();
    const QString erro = ConfereChavePixSaidaModalidade(item, chave.Text());
    if (!erro.isEmpty()) {
        Recusa(erro);
    }
    // The key goes to the payment file in capitals, whatever its type.
    const QString normal = NormalizaChavePix(chave.Text());
    if (normal == chave.Text()) return;
    chave.Text(normal);
    TQuery& r = Registro();
    if (EmEdicao(&r)) r.FieldByName(QStringLiteral("CHAVE_PIX")).AsString(normal);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfereChavePixRegistro()
{
    TQuery& r = Registro();
    const int banco = static_cast<int>(NumeroCampo(r, QStringLiteral("CODIGO_BANCO_MODALIDADE")));
    const std::pair<int, const char*> abas[] = {{341, "memoChave"}, {237, "DBM_chave_pix"}, {637, "edt_Sofisa_chave_pix"}, {41, "edt_Banrisul_chave_pix"}};
    for (const auto& [b, memo] : abas)
        if (b == banco)
            for (const TChavePixModalidade& c : ChavesPixModalidade())
                if (QLatin1String(c.chave) == QLatin1String(memo)) return ChavePixExit(c);
    // No key tab: the record's key kind ("01" to "05") is the item of the group.
    const QString tipo = TextoCampo(r, QStringLiteral("TIPO_CHAVE"));
    bool numero = false;
    const int valor = tipo.toInt(&numero);
    const int item = numero && valor >= 1 && valor <= 5 ? valor - 1 : -1;
    const QString chave = TextoCampo(r, QStringLiteral("CHAVE_PIX"));
    const QString erro = ConfereChavePixSaidaModalidade(item, chave);
    if (!erro.isEmpty()) {
        Recusa(erro);
    }
    const QString normal = NormalizaChavePix(chave);
    if (normal != chave && EmEdicao(&r)) r.FieldByName(QStringLiteral("CHAVE_PIX")).AsString(normal);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick(TObject*)
{
    auto& grupo = Controle<TCustomRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
    const bool livre = ContaBanrisulLivreModalidade(grupo.Enabled(), grupo.ItemIndex());
    for (const char* c : ContaBanrisulPixModalidade()) LiberaCampo(Controle<TControl>(QLatin1String(c)), livre ? 1 : 0);
    Controle<TControl>(QStringLiteral("btnBanrisulBancoFornecedor")).Enabled(livre);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick(TObject*)
{
    // The Banrisul group is read for Safra too: both show the same column.
    auto& camara = Controle<TCustomRadioGroup>(QStringLiteral("rgpBanrisulCamaraCompensacao"));
    const bool pix = camara.ItemIndex() == 2;
    // Banrisul's PIX fields only under the PIX clearing house.
    if (camara.Enabled()) {
        for (const char* c : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"}) Controle<TControl>(QLatin1String(c)).Enabled(pix);
        LiberaCampo(Controle<TControl>(QStringLiteral("edt_Banrisul_chave_pix")), pix ? 1 : 0);
    }
    // Outside the PIX modality (45) no key is kept.
    TQuery& r = Registro();
    const bool chave = ModalidadeNaLista(TextoCampo(r, QStringLiteral("MODALIDADE_PAGAMENTO")), "45");
    if (!chave && EmEdicao(&r)) {
        r.FieldByName(QStringLiteral("CHAVE_PIX")).Clear();
        r.FieldByName(QStringLiteral("TIPO_CHAVE")).Clear();
    }
    // PIX is only for the launch form of PIX transfers.
    if (pix && !chave) {
        MessageBox(QString::fromUtf8("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""),
                   QString::fromUtf8(".:: Opção Não Disponível ::."), MB_ICONINFORMATION);
        Abort();
    }
}
