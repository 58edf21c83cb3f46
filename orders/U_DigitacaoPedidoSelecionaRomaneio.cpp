/*
 * Runs a dialog in which the user types a load-list number or picks one from a search window. The
 * search and the final check both take their statement from SqlRomaneios, so a picked number and a
 * typed one meet the same conditions. The accepted key goes into the structure that Destino points
 * to, which the caller must set before the dialog can be accepted. The result is also told through
 * cancela and the modal result; cancela starts at 1, so only an accepted list turns it to 0.
 */
#include "orders/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "framework/dialogs/NumEdit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "orders/U_DigitacaoPedido_p.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"

using namespace pedido;

namespace {
const char* const kDescricaoSelecionaRomaneio =
#include "orders/U_DigitacaoPedidoSelecionaRomaneio.dfm.inc"
    ;

// A list is still open for loading while it has no seal and was made in the last 90 days;
// whether it was already sent to shipping does not matter.
const char* const kRomaneioAberto =
    "   AND R.NUMERO_LACRE IS NULL\n"
    "   AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90\n";

// Team mode: the list holds an order of a team its creating user belongs to.
const char* const kRomaneiosEquipe =
    "SELECT DISTINCT R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\", EV.DESCRICAO \"Equipe de Venda\"\n"
    "  FROM NORVA_VEN.ROMANEIO R, NORVA_VEN.PEDIDO P, NORVA_VEN.EQUIPE_VENDA EV, NORVA_VEN.EQUIPE_VENDA_USUARIO EU\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "   AND EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n"
    "   AND EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA\n"
    "   AND EU.USERNAME = R.USUARIO_VISTO\n";

// Region mode: the list's region has its creating user among its users.
const char* const kRomaneiosRegiao =
    "SELECT DISTINCT R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\", RV.NOME \"Região de Venda\"\n"
    "  FROM NORVA_VEN.ROMANEIO R, NORVA_FIN.REGIAO_VENDA RV, NORVA_FIN.REGIAO_USUARIO RU\n"
    " WHERE RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
    "   AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA\n"
    "   AND RU.USUARIO = R.USUARIO_VISTO\n";
} // namespace

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio(TComponent* owner) : TF_Single_Form5(owner)
{
    Name(QStringLiteral("F_DigitacaoPedidoSelecionaRomaneio"));
    RegistraNumEditDescricoes();
    TFormBuilder(*this, QString::fromUtf8(kDescricaoSelecionaRomaneio), QStringLiteral("orders/U_DigitacaoPedidoSelecionaRomaneio.dfm"))
        .BIND_MEMBER(NumEdit1)
        .BIND_MEMBER(SpeedButton1)
        .BIND_MEMBER(SpeedButton3);
    NumEdit1->Decimals(0);
    NumEdit1->ShowSeparator(true);
    NumEdit1->Alignment(taRightJustify);
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    // Comes last, once the controls are bound and the buttons wired. Virtual calls made from here
    // reach this class's overrides, which they could not do from the base constructor.
    DoCreate();
}

// Called here while the object is still a whole TF_DigitacaoPedidoSelecionaRomaneio; in the base
// destructor, overrides of this class would no longer be reached.
TF_DigitacaoPedidoSelecionaRomaneio::~TF_DigitacaoPedidoSelecionaRomaneio() { BeforeDestruction(); }

void TF_DigitacaoPedidoSelecionaRomaneio::FormCreate(TObject* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    vFiltroDigitacaoPedido = QStringLiteral("R");
}

QString TF_DigitacaoPedidoSelecionaRomaneio::SqlRomaneios(bool porChave) const
{
    // Both base statements end inside their WHERE clause and have no ORDER BY, so further AND
    // conditions can simply be appended.
    QString sql = QString::fromUtf8(vFiltroDigitacaoPedido == QLatin1String("R") ? kRomaneiosRegiao : kRomaneiosEquipe) +
                  QLatin1String(kRomaneioAberto);
    if (porChave) sql += QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n");
    return sql;
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton1Click(TObject*)
{
    Foca(NumEdit1);
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
    const Variant chave = F_PesquisaGlobal5->Open(SqlRomaneios(false), 1, 2, 3, pgWordSearch);   // "Contendo" on the date
    if (!chave.IsNullOrEmpty()) NumEdit1->Value(chave.ToDouble());
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_SairClick(TObject*)
{
    if (!Destino) throw Exception(QStringLiteral("O romaneio escolhido não tem para onde ir."));
    const double numero = NumEdit1->Value();
    // A list that exists but is sealed, too old or outside the mode's team or region gives no row
    // and is refused like an unknown number.
    auto q = Consulta(SqlRomaneios(true), {{"SEQUENCIAL_ROMANEIO", numero}});
    if (q->IsEmpty()) Recusa(Txt("Atenção! Romaneio não encontrado."), mtInformation);
    // Written only after the check. Format 'f' with 0 decimals keeps a long key whole: 1234567
    // becomes "1234567", not an exponent form.
    Destino->sequencial_romaneio = QString::number(numero, 'f', 0);
    Destino->existe_romaneio = 1;
    cancela = 0;
    ModalResult(mrOk);
    Close();
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton3Click(TObject*)
{
    cancela = 1;
    ModalResult(mrCancel);
    Close();
}
