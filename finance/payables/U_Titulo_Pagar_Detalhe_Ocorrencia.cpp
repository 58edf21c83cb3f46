// The occurrence dialog: the date of the server, the type chosen among those the user may
// use, the complement the type asks for (a date, the title's number, "." or free text),
// copied into the row as it is typed.
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

TFormSlot<TF_Titulo_Pagar_Detalhe_Ocorrencia> F_Titulo_Pagar_Detalhe_Ocorrencia;

namespace {
const char* const kDescricaoDetalheOcorrencia =
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.dfm.inc"
    ;

const char* const kSQLTipoOcorrencia =
    "SELECT /*PRG #4044*/ O.TIPO_COMPLEMENTO, O.DESCRICAO, O.CAMPO_MODIFICACAO, O.COMPLEMENTO TEM_COMPLEMENTO, O.ATUALIZA_TITULO,\n"
    "       NORVA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(O.ID_OCORRENCIA_PAGAR) PERMISSAO_USUARIO\n"
    "  FROM NORVA_FIN.OCORRENCIA_PAGAR O WHERE O.ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR";
const char* const kSQLPesquisaOcorrencia =
    "select descricao \"Descrição\", id_ocorrencia_pagar \"Código\"\n"
    "  from norva_fin.ocorrencia_pagar\n"
    " where descricao like :wordsearch\n"
    "   and norva_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) = 1";
} // namespace

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* owner) : TF_DetailGrid2(owner)
{
    TFormBuilder(*this, QString::fromUtf8(kDescricaoDetalheOcorrencia), QStringLiteral("finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.dfm"),
                 {{QStringLiteral("DS_Ocorrencia"), &DS_Ocorrencia}})
        .BIND_MEMBER(cxDBDateEdit1)
        .BIND_MEMBER(DBEdit1)
        .BIND_MEMBER(b_ocorrencia)
        .BIND_MEMBER(AdrockMaskEdit1)
        .BIND_MEMBER(DBMemo1);
    Name(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    b_ocorrencia->OnClick = [this](TObject* s) { b_ocorrenciaClick(s); };
    DBEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
    AdrockMaskEdit1->OnChange = [this](TObject* s) { AdrockMaskEdit1Change(s); };
    DoCreate();
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() { BeforeDestruction(); }

QStringList TF_Titulo_Pagar_Detalhe_Ocorrencia::Sentencas()
{
    return {QString::fromUtf8(kSQLTipoOcorrencia), QString::fromUtf8(kSQLPesquisaOcorrencia)};
}

std::unique_ptr<TQuery> TF_Titulo_Pagar_Detalhe_Ocorrencia::TipoOcorrencia(const Variant& tipo)
{
    auto q = std::make_unique<TQuery>(kDataBase);
    q->SQL.Text(QString::fromUtf8(kSQLTipoOcorrencia));
    ReabreConsulta(*q, {{"ID_OCORRENCIA_PAGAR", tipo}});
    return q;
}

QString TF_Titulo_Pagar_Detalhe_Ocorrencia::MensagemSemPermissao(const QString& descricao)
{
    return QString::fromUtf8("Operação não permitida! Usuário: \"") + UsuarioAtual() +
           QString::fromUtf8("\", não tem permissão na oocorrencia a pagar: \"") + descricao + QStringLiteral("\".  Por favor, verifique!");
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(TObject* Sender)
{
    DS_Ocorrencia.DataSet(MainTable);
    FirstTabField = cxDBDateEdit1;
    TF_DetailGrid2::FormShow(Sender);
    if (EmEdicao(MainTable)) MainTable->FieldByName(QStringLiteral("DATA")).AsDateTime(DataServidor().DatePart());
    cxDBDateEdit1->Enabled(false);
    // Emptied and unmasked; whether it takes a complement is the chosen type's to say.
    AdrockMaskEdit1->EditMask(QString());
    AdrockMaskEdit1->Text(QString());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(TObject*)
{
    FocaControle(*DBEdit1);
    const Variant escolhido = AbrePesquisaGlobal(QString::fromUtf8(kSQLPesquisaOcorrencia), 2, true);
    if (escolhido.IsNullOrEmpty()) return;
    if (!EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).AsFloat(escolhido.ToDouble());
    DBEdit1Exit(nullptr);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1KeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == 114 && b_ocorrencia->Enabled()) b_ocorrencia->Click();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(TObject*)
{
    TQuery& h = *MainTable;
    auto tipo = TipoOcorrencia(h.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    if (!tipo->IsEmpty()) {
        // A type the user may not use is refused.
        AdrockMaskEdit1->EditMask(QString());
        if (NumeroCampo(*tipo, QStringLiteral("PERMISSAO_USUARIO")) == 0) {
            FocaControle(*DBEdit1);
            Recusa(MensagemSemPermissao(TextoCampo(*tipo, QStringLiteral("DESCRICAO"))), mtError);
        }
        if (NumeroCampo(*tipo, QStringLiteral("TEM_COMPLEMENTO")) == 1) {
            // A type with a complement has it typed in the type's mask,
            AdrockMaskEdit1->Enabled(true);
            AdrockMaskEdit1->Color(clWindow);
            const QString complemento = TextoCampo(*tipo, QStringLiteral("TIPO_COMPLEMENTO"));
            const QString campo = TextoCampo(*tipo, QStringLiteral("CAMPO_MODIFICACAO"));
            const TQuery& titulo = F_Titulo_Pagar->Q_TituloPagar;
            if (complemento == QLatin1String("D")) {
                AdrockMaskEdit1->EditMask(QStringLiteral("!99/99/0000;0;"));
            } else if (complemento == QLatin1String("C")) {
                if (campo == QLatin1String("U")) AdrockMaskEdit1->Text(TextoCampo(titulo, QStringLiteral("NUMERO_TITULO")));
                else if (campo == QLatin1String("R")) AdrockMaskEdit1->Text(TextoCampo(titulo, QStringLiteral("NUMERO_TITULO_BANCO")));
                else if (campo == QLatin1String("G")) {
                    AdrockMaskEdit1->Text(QStringLiteral("."));
                    AdrockMaskEdit1->Enabled(false);
                    AdrockMaskEdit1->Color(clBtnFace);
                }
            } else if (complemento == QLatin1String("V")) {
                h.FieldByName(QStringLiteral("COMPLEMENTO")).AsString(QStringLiteral("."));
                AdrockMaskEdit1->Enabled(false);
            }
        } else {
            // others store a placeholder and lock it.
            h.FieldByName(QStringLiteral("COMPLEMENTO")).AsString(QStringLiteral("."));
            AdrockMaskEdit1->Enabled(false);
            AdrockMaskEdit1->Color(clMenu);
        }
    }
    if (EmEdicao(&h)) h.FieldByName(QStringLiteral("DESCRICAO_OCORRENCIA")).AsString(TextoCampo(*tipo, QStringLiteral("DESCRICAO")));
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change(TObject*)
{
    if (!MainTable || !EmEdicao(MainTable)) return;
    // An untouched date mask shows only its separators: that is no complement.
    QString texto = AdrockMaskEdit1->Text();
    if (!AdrockMaskEdit1->EditMask().isEmpty() && QString(texto).remove(QLatin1Char('/')).remove(QLatin1Char('_')).trimmed().isEmpty())
        texto.clear();
    MainTable->FieldByName(QStringLiteral("COMPLEMENTO")).AsString(texto);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(TObject* Sender)
{
    if (DBEdit1->CanFocus()) FocaControle(*DBEdit1);
    TF_DetailGrid2::B_NovoClick(Sender);
}
