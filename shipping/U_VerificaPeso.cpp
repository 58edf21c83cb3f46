/*
 * Compares the truck scale's net weight with the shipped weight of the load lists and records a
 * justified release of the difference. The first window reads the weighing queries of the current
 * ContextoRomaneio, asks for a login, checks that user's right and fills dadosJustificativa of the
 * second window before showing it. The second validates the text, updates the load lists and then
 * mails the user's superiors. Its mrOk, set once the update has succeeded, is what gives the first
 * window its own mrOk.
 */
#include "shipping/U_VerificaPeso.h"
#include "shipping/ContextoRomaneio.h"
#include "framework/bases/C_BaseTela.h"
#include "framework/dialogs/U_Verifica_Senha.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/os/Mail.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormReader.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <cmath>

TFormSlot<TF_VerificaPeso> F_VerificaPeso;

namespace {
// The included file supplies the string literal itself, which is why the include stands inside the
// initializer and the semicolon follows on its own line.
const char* const kDescricaoVerificaPeso =
#include "shipping/U_VerificaPeso.dfm.inc"
    ;
const char* const kDescricaoJustificativaPeso =
#include "shipping/U_PesagemJustificativaDivergenciaCarregamento.dfm.inc"
    ;
} // namespace

// ---------------------------------------------------------------- weight verification

TF_VerificaPeso::TF_VerificaPeso(TComponent* owner) : TF_Single_Form5(owner)
{
    // Both sources are created and named before the form description is read, so that data
    // controls in it can refer to them by name. Without a current context they stay without a
    // dataset.
    DsPesagem = new TDataSource(this);
    DsPesagem->Name(QStringLiteral("DsPesagem"));
    DsPesoRomaneios = new TDataSource(this);
    DsPesoRomaneios->Name(QStringLiteral("DsPesoRomaneios"));
    if (ContextoRomaneio* fat = ContextoRomaneioAtual()) {
        DsPesagem->DataSet(&fat->Q_Pesagem);
        DsPesoRomaneios->DataSet(&fat->Q_PesoRomaneios);
    }

    TFormBuilder b(*this, QString::fromUtf8(kDescricaoVerificaPeso), QStringLiteral("shipping/U_VerificaPeso.dfm"));
    b.BIND_MEMBER(btnLiberarDivergencia)
        .BIND_MEMBER(gbPesagem)
        .BIND_MEMBER(txtPesagem)
        .BIND_MEMBER(txtPesoLiquidoPesagem)
        .BIND_MEMBER(txtTaraPesagem)
        .BIND_MEMBER(txtPesoBrutoPesagem)
        .BIND_MEMBER(gbRomaneio)
        .BIND_MEMBER(txtRomaneio)
        .BIND_MEMBER(txtPesoGanchos)
        .BIND_MEMBER(txtPesoPallet)
        .BIND_MEMBER(txtPesoLiquidoRomaneio)
        .BIND_MEMBER(txtQtdeCaixasRomaneio)
        .BIND_MEMBER(txtPesoBrutoRomaneio)
        .BIND_MEMBER(gbMesmaPesagem)
        .BIND_MEMBER(txtPesoTotalGancho)
        .BIND_MEMBER(txtPesoTotalPallet)
        .BIND_MEMBER(txtQuantidadePeso)
        .BIND_MEMBER(txtQuantidadeExpedido)
        .BIND_MEMBER(txtPesoTotalExpedido)
        .BIND_MEMBER(txtRomaneiosPesagem)
        .BIND_MEMBER(gbDiferenca)
        .BIND_MEMBER(lblDiferencaTexto)
        .BIND_MEMBER(lbl_dif_peso_bruto)
        .BIND_MEMBER(gbDiferencaLocalEmbarque)
        .BIND_MEMBER(txtDiferencaCaixaria)
        .BIND_MEMBER(txtDiferencaTendal)
        .BIND_MEMBER(txtDiferencaTotal);
    btnLiberarDivergencia->OnClick = [this](TObject* s) { btnLiberarDivergenciaClick(s); };

    OnClose = [](TObject*, TCloseAction&) {
        // The billing screen's weighing queries are read only while this window is up.
        if (ContextoRomaneio* fat = ContextoRomaneioAtual()) {
            // The context is looked up again at closing instead of keeping the constructor's
            // pointer, which may no longer be the current one by then.
            fat->Q_Pesagem.Close();
            fat->Q_PesoRomaneios.Close();
        }
    };
    DoCreate();
}

// BeforeDestruction is called from this destructor's body because the form's own members still
// exist at that point; in a base class destructor they would already be gone.
TF_VerificaPeso::~TF_VerificaPeso() { BeforeDestruction(); }

void TF_VerificaPeso::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Reset first, so that a show without a context displays zero and not the figure of an earlier
    // show.
    diferenca = 0;
    bool localEmbarque = false;
    if (ContextoRomaneio* fat = ContextoRomaneioAtual()) {
        // Positive when the scale weighs more than was shipped: 12500 on the scale against 12430.5
        // shipped gives 69.500. The same value later goes into the justification and the mail.
        diferenca = NumeroCampo(fat->Q_Pesagem, QStringLiteral("PESO_LIQUIDO_PESAGEM")) -
                    NumeroCampo(fat->Q_PesoRomaneios, QStringLiteral("PESO_TOTAL_EXPEDIDO"));
        localEmbarque = NumeroCampo(fat->Q_Pesagem, QStringLiteral("PESAGEM_LOCAL_EMBARQUE")) == 1;
    }
    lbl_dif_peso_bruto->Caption(FormatFloat(QStringLiteral("###,###,##0.000"), diferenca));
    // True when either group is not yet in the state wanted for this weighing. If both already
    // are, position and height are left alone.
    const bool mudou = gbDiferenca->Visible() == localEmbarque || gbDiferencaLocalEmbarque->Visible() != localEmbarque;
    gbDiferencaLocalEmbarque->Visible(localEmbarque);
    gbDiferenca->Visible(!localEmbarque);
    if (mudou) {
        // Only one of the two difference groups shows; the window shrinks by the other.
        gbDiferencaLocalEmbarque->Top(gbDiferenca->Top());
        // The height is worked out from the fixed 470 and not from the current height, so showing
        // the window again does not shrink it further.
        Height(470 - (localEmbarque ? gbDiferenca->Height() : gbDiferencaLocalEmbarque->Height()));
    }
}

void TF_VerificaPeso::btnLiberarDivergenciaClick(TObject*)
{
    if (!ContextoRomaneioAtual()) return;
    // The release is credited to whoever logs in here, who may differ from the user running the
    // program. That name is used for the right, the saved record and the search for superiors.
    auto login = std::make_unique<TF_Verifica_Senha>(this);
    login->ShowModal();
    if (!login->Conectou) return;
    const QString usuario = login->Usuario->Text().trimmed();

    auto Q_Funcionario = Consulta(QStringLiteral("SELECT F.LIBERA_CARREGAMENTO_DIVERGENTE\n"
                                                 "  FROM NORVA_RH.FUNCIONARIO F\n"
                                                 " WHERE F.USERNAME = :USERNAME"),
                                  {{"USERNAME", Variant(usuario)}});
    // The right is not tested again further down, so the rest of the release relies on Recusa not
    // returning.
    if (NumeroCampo(*Q_Funcionario, QStringLiteral("LIBERA_CARREGAMENTO_DIVERGENTE")) != 1) {
        Recusa(QStringLiteral("Usuário sem permissão para Liberar Divergência de Peso!"), mtWarning);
    }

    ContextoRomaneio& fat = *ContextoRomaneioAtual();
    const double idPesagem = NumeroCampo(fat.Q_Pesagem, QStringLiteral("ID_PESAGEM"));
    // Both queries are closed, bound to this weighing and opened again, so the load lists, the
    // shipped weight and the limits copied below are read afresh after the login.
    fat.Q_PesoRomaneios.Close();
    fat.Q_PesoRomaneios.ParamByName(QStringLiteral("ID_PESAGEM")).AsFloat(idPesagem);
    fat.Q_PesoRomaneios.Open();
    fat.Q_PesoTipoFrota.Close();
    fat.Q_PesoTipoFrota.ParamByName(QStringLiteral("ID_PESAGEM")).AsFloat(idPesagem);
    fat.Q_PesoTipoFrota.Open();

    auto justificativa = std::make_unique<TF_PesagemJustificativaDivergenciaCarregamento>(this);
    // A reference into the new window: the fields must be filled before ShowModal, because its
    // FormShow displays them.
    TDadosJustificativa& d = justificativa->dadosJustificativa;
    d.codigoEmpresa = NumeroCampo(fat.Q_Romaneio, QStringLiteral("CODIGO_EMPRESA"));
    d.tipo = QLatin1Char('P');
    d.idPesagem = idPesagem;
    d.pesagem1 = NumeroCampo(fat.Q_Pesagem, QStringLiteral("PESO_LIQUIDO_PESAGEM"));
    d.pesagem2 = NumeroCampo(fat.Q_PesoRomaneios, QStringLiteral("PESO_TOTAL_EXPEDIDO"));
    // This is the difference the user saw at show; it is not recomputed from the reopened query.
    d.diferenca = diferenca;
    d.romaneio = fat.Q_PesoRomaneios.IsEmpty() ? QString() : fat.Q_PesoRomaneios.FieldByName(QStringLiteral("ROMANEIO")).AsString();
    // Both limits come from the same source: the Q_PesoTipoFrota row when there is one, otherwise
    // the general parameters. They are displayed and not compared with the difference here.
    if (!fat.Q_PesoTipoFrota.IsEmpty()) {
        d.limiteMaior = NumeroCampo(fat.Q_PesoTipoFrota, QStringLiteral("PESO_MAXIMO_FROTA_BALANCAO"));
        d.limiteMenor = NumeroCampo(fat.Q_PesoTipoFrota, QStringLiteral("PESO_MINIMO_FROTA_BALANCAO"));
    } else {
        d.limiteMaior = NumeroCampo(fat.Q_Parametros, QStringLiteral("PESO_MAXIMO_BALANCAO"));
        d.limiteMenor = NumeroCampo(fat.Q_Parametros, QStringLiteral("PESO_MINIMO_BALANCAO"));
    }
    d.usuario = usuario;
    d.strMensagem = QStringLiteral("\"Diferença de peso maior que o limite permitido\"");
    // If the justification is closed without saving, this window stays open with no result and the
    // release can be tried again.
    if (justificativa->ShowModal() == mrOk) ModalResult(mrOk);
}

// ---------------------------------------------------------------- justification

TF_PesagemJustificativaDivergenciaCarregamento::TF_PesagemJustificativaDivergenciaCarregamento(TComponent* owner)
    : TF_Single_Form5(owner)
{
    TFormBuilder b(*this, QString::fromUtf8(kDescricaoJustificativaPeso),
                   QStringLiteral("shipping/U_PesagemJustificativaDivergenciaCarregamento.dfm"));
    b.BIND_MEMBER(btnGravar)
        .BIND_MEMBER(pnlMensagemSuperior)
        .BIND_MEMBER(pnlGrade)
        .BIND_MEMBER(lblJustifique)
        .BIND_MEMBER(lblJustificativa)
        .BIND_MEMBER(memoJustificativa)
        .BIND_MEMBER(mmNotificacaoPeso);
    // The body is one expression of the database, its values bound by name.
    mmNotificacaoPeso->Lines().Text(QStringLiteral(
        "'Em ' || TO_CHAR(:DATA, 'dd/mm/yyyy hh24:mi:ss') || ' o usuário ' || :USUARIO || ', liberou para faturamento o romaneio ' ||\n"
        ":ROMANEIO || ' que apresenta uma diferença de pesagem no Balanção de ' || TO_CHAR(:DIFERENCA, '999999D999') || ' kg. ' ||\n"
        "CHR(13) || CHR(13) ||\n"
        "'Peso Balanção:     ' || TO_CHAR(:BALANCAO, '999999') || ' kg ' || CHR(13) ||\n"
        "'Peso Carregamento: ' || TO_CHAR(:CARREGAMENTO, '999999D999') || ' kg ' || CHR(13) || CHR(13) ||\n"
        "'Justificativa da liberação: ' || :JUSTIFICATIVA || CHR(13) || CHR(13) ||\n"
        "'Para maiores detalhes sobre as diferenças apresentadas, utilizar o  \"Relatório de Divergências Balanção X Carregamento\"'"));
    // The arguments pass through unchanged and in order; enviarEmail decides what goes in each
    // position.
    EnviarEmail = [](const QString& a1, int a2, const QString& a3, const QString& a4, const QString& a5, int a6, const QString& a7,
                     const QString& a8, const QString& a9, const QString& a10, const QString& a11, const QString& a12,
                     const QString& a13, const QString& a14, int a15, int a16, const QString& a17, int a18, int a19) {
        return Enviar(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19);
    };
    // Panel names carry a two-digit number starting at one: i = 0 binds pnlCol01 and pnlLin01, i =
    // 4 binds pnlCol05 and pnlLin05.
    for (int i = 0; i < 5; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        b.Bind(QStringLiteral("pnlCol") + n, pnlCol[i]).Bind(QStringLiteral("pnlLin") + n, pnlLin[i]);
    }
    btnGravar->OnClick = [this](TObject* s) { btnGravarClick(s); };

    OnResize = [this](TObject*) { ajustarGrade(); };
    DoCreate();
    // Called once directly, so that the grid is laid out even if creation raised no resize event.
    ajustarGrade();
}

TF_PesagemJustificativaDivergenciaCarregamento::~TF_PesagemJustificativaDivergenciaCarregamento() { BeforeDestruction(); }

void TF_PesagemJustificativaDivergenciaCarregamento::FormShow(TObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // The data is displayed here and not in the constructor, since the caller fills
    // dadosJustificativa between the two.
    exibirDados();
    ActiveControl(memoJustificativa);
}

// Lays the ten panels out as five columns of a title above a value, filling pnlGrade exactly
// whatever its size.
void TF_PesagemJustificativaDivergenciaCarregamento::ajustarGrade()
{
    const int largura = pnlGrade->Width();
    const int coluna = static_cast<int>(std::lround(largura / 5.0));
    const int altura = pnlGrade->Height() / 2;
    for (int i = 0; i < 5; ++i) {
        // The last column takes what rounding leaves over: a width of 503 gives four columns of
        // 101 and one of 99. Likewise a height of 45 splits into 22 and 23.
        const int w = i < 4 ? coluna : largura - 4 * coluna;
        pnlCol[i]->SetBounds(i * coluna, 0, w, altura);
        pnlLin[i]->SetBounds(i * coluna, altura, w, pnlGrade->Height() - altura);
    }
}

void TF_PesagemJustificativaDivergenciaCarregamento::exibirDados()
{
    const TDadosJustificativa& d = dadosJustificativa;
    pnlMensagemSuperior->Caption(d.strMensagem);
    const QString titulos[5] = {QStringLiteral("Pesagem Caminhão"), QStringLiteral("Peso Carregamento"), QStringLiteral("Diferença"),
                                QStringLiteral("Limite Maior"), QStringLiteral("Limite Menor")};
    // Titles and values are paired by index, so the two arrays must keep the same order. The scale
    // weight and the limits show whole kilograms, the shipped weight and the difference three
    // decimals.
    const QString valores[5] = {FormatFloat(QStringLiteral("###,###,##0"), d.pesagem1),
                                FormatFloat(QStringLiteral("###,###,##0.000"), d.pesagem2),
                                FormatFloat(QStringLiteral("###,###,##0.000"), d.diferenca),
                                FormatFloat(QStringLiteral("###,###,##0"), d.limiteMaior),
                                FormatFloat(QStringLiteral("###,###,##0"), d.limiteMenor)};
    for (int i = 0; i < 5; ++i) {
        pnlCol[i]->Caption(titulos[i]);
        pnlLin[i]->Caption(valores[i] + QStringLiteral(" Kg"));
    }
}

void TF_PesagemJustificativaDivergenciaCarregamento::validarJustificativa()
{
    // Blanks at the ends do not count: ten spaces are refused, and so is a nine-letter word with a
    // space after it.
    if (memoJustificativa->Text().trimmed().length() < 10) {
        MessageDlg(QStringLiteral("A justificativa deverá conter pelo menos 10 (Dez) caracteres!"), mtWarning, mbOK);
        // The test comes first because focusing a control that is hidden or disabled raises an
        // exception.
        if (memoJustificativa->CanFocus()) memoJustificativa->SetFocus();
        // Abort raises EAbort, which also leaves btnGravarClick, so nothing is saved or mailed.
        Abort();
    }
}

void TF_PesagemJustificativaDivergenciaCarregamento::gravarJustificativa()
{
    // The weighing is the key, so one statement marks all the load lists that share it. SYSDATE
    // makes the release time the database's and not the workstation's.
    TQuery q(kDataBase);
    q.SQL.Add(QStringLiteral("UPDATE /*PRG#8978*/ NORVA_VEN.ROMANEIO SET"));
    q.SQL.Add(QStringLiteral("       DATA_LIBERACAO_PESO = SYSDATE,"));
    q.SQL.Add(QStringLiteral("       USUARIO_LIBERACAO_PESO = :USUARIO,"));
    q.SQL.Add(QStringLiteral("       JUSTIFICATIVA_LIBERACAO_PESO = :JUSTIFICATIVA"));
    q.SQL.Add(QStringLiteral(" WHERE ID_PESAGEM = :ID_PESAGEM"));
    q.ParamByName(QStringLiteral("USUARIO")).AsString(dadosJustificativa.usuario);
    q.ParamByName(QStringLiteral("JUSTIFICATIVA")).AsString(memoJustificativa->Text());
    q.ParamByName(QStringLiteral("ID_PESAGEM")).AsFloat(dadosJustificativa.idPesagem);
    // EAbort is caught ahead of the general handler so that a silent abort passes on without an
    // error box.
    try {
        q.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Operação Cancelada! Erro ao gravar justificativa. ") + QLatin1Char('\r') + QString::fromUtf8(e.what()),
                   mtError, mbOK);
        // Leaves before ModalResult is set: the window stays open with the typed text, and the
        // mail step is not reached.
        Abort();
    }
    dadosJustificativa.strJustificativa = memoJustificativa->Text().trimmed();
    ModalResult(mrOk);
}

// The order matters: a refused text must not reach the database, and the mail may announce only a
// release that has been saved.
void TF_PesagemJustificativaDivergenciaCarregamento::btnGravarClick(TObject*)
{
    validarJustificativa();
    gravarJustificativa();
    // The release is saved: a mail that cannot be gathered leaves it as it is.
    try {
        // EAbort, which montarEmail raises when the company or a recipient is not found, ends
        // quietly here. mrOk was set by the save and is not withdrawn.
        enviarEmail();
    } catch (const EAbort&) {
    }
}

namespace {
// Short texts of the mail library hold at most 255 characters.
QString TextoCurtoEmailPeso(const QString& texto) { return texto.left(255); }
} // namespace

QString TF_PesagemJustificativaDivergenciaCarregamento::CorpoNotificacao(TDateTime data) const
{
    const TDadosJustificativa& d = dadosJustificativa;
    TQuery q(kDataBase);
    // The memo holds an SQL expression, not plain text, so the database joins the pieces and
    // formats the numbers and the date. Whoever edits it must keep the quotes balanced and the
    // seven parameter names. As the values are bound, an apostrophe typed in the justification
    // does not end a literal.
    q.SQL.Text(QStringLiteral("select ") + mmNotificacaoPeso->Lines().Text() + QStringLiteral(" corpo from dual"));
    q.ParamByName(QStringLiteral("DATA")).AsDateTime(data);
    q.ParamByName(QStringLiteral("USUARIO")).AsString(d.usuario);
    q.ParamByName(QStringLiteral("ROMANEIO")).AsString(d.romaneio);
    q.ParamByName(QStringLiteral("DIFERENCA")).AsFloat(d.diferenca);
    q.ParamByName(QStringLiteral("BALANCAO")).AsFloat(d.pesagem1);
    q.ParamByName(QStringLiteral("CARREGAMENTO")).AsFloat(d.pesagem2);
    q.ParamByName(QStringLiteral("JUSTIFICATIVA")).AsString(d.strJustificativa);
    q.Open();
    // Oracle turns the unquoted alias corpo into upper case, hence CORPO.
    return TextoCampo(q, QStringLiteral("CORPO"));
}

TEmailLiberacaoPeso TF_PesagemJustificativaDivergenciaCarregamento::montarEmail()
{
    TEmailLiberacaoPeso e;
    TQuery empresa(kDataBase);
    empresa.SQL.Add(QStringLiteral("SELECT E.smtp, E.pop3, E.mail_faturamento_saida, E.senha_faturamento, E.porta,"));
    empresa.SQL.Add(QStringLiteral("       E.possui_conexao_segura_ssl, E.utiliza_autenticacao_servidor"));
    empresa.SQL.Add(QStringLiteral("  FROM NORVA_FIS.EMPRESA E"));
    empresa.SQL.Add(QStringLiteral(" WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    empresa.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(dadosJustificativa.codigoEmpresa);
    empresa.Open();
    if (empresa.IsEmpty()) Abort();
    e.smtp = TextoCampo(empresa, QStringLiteral("smtp"));
    e.pop3 = static_cast<int>(NumeroCampo(empresa, QStringLiteral("pop3")));
    e.conta = TextoCampo(empresa, QStringLiteral("mail_faturamento_saida"));
    e.senha = TextoCampo(empresa, QStringLiteral("senha_faturamento"));
    e.porta = static_cast<int>(NumeroCampo(empresa, QStringLiteral("porta")));
    e.ssl = static_cast<int>(NumeroCampo(empresa, QStringLiteral("possui_conexao_segura_ssl")));
    e.autenticacao = static_cast<int>(NumeroCampo(empresa, QStringLiteral("utiliza_autenticacao_servidor")));

    TQuery superiores(kDataBase);
    // Goes from the releasing user to the employee, from there to the superiors the employee is
    // subordinate to, and then to the 'PE' addresses of their entities. A superior with two such
    // addresses yields two rows.
    superiores.SQL.Add(QStringLiteral("SELECT EM.email"));
    superiores.SQL.Add(QStringLiteral("  FROM NORVA_VEN.ENTIDADE_EMAIL EM, NORVA_RH.FUNCIONARIO S, NORVA_RH.FUNCIONARIO_SUBORDINADO FS,"));
    superiores.SQL.Add(QStringLiteral("       NORVA_RH.FUNCIONARIO U"));
    superiores.SQL.Add(QStringLiteral(" WHERE U.username = trim(:usuario)"));
    superiores.SQL.Add(QStringLiteral("   AND FS.codigo_subordinado = U.codigo_funcionario"));
    superiores.SQL.Add(QStringLiteral("   AND S.codigo_funcionario = FS.codigo_funcionario"));
    superiores.SQL.Add(QStringLiteral("   AND EM.id_entidade = S.id_entidade"));
    superiores.SQL.Add(QStringLiteral("   AND EM.tipo_mail = 'PE'"));
    superiores.ParamByName(QStringLiteral("usuario")).AsString(dadosJustificativa.usuario);
    superiores.Open();
    if (superiores.IsEmpty()) Abort();
    // Two rows A and B give "A;B;": the last address is followed by a semicolon too.
    for (superiores.First(); !superiores.Eof(); superiores.Next())
        e.destinatarios += TextoCampo(superiores, QStringLiteral("email")) + QLatin1Char(';');

    // Read from the memo again, so the body has the current text even if montarEmail is called
    // without a save before it.
    dadosJustificativa.strJustificativa = memoJustificativa->Text().trimmed();
    e.corpo = CorpoNotificacao(DataServidor());
    e.assunto = QStringLiteral("Liberação Romaneio ") + dadosJustificativa.romaneio + QStringLiteral(" com divergência de peso");
    return e;
}

void TF_PesagemJustificativaDivergenciaCarregamento::enviarEmail()
{
    const TEmailLiberacaoPeso e = montarEmail();
    const auto curto = TextoCurtoEmailPeso;
    // Host, account and password appear twice, and the account a third time. The body is passed in
    // full, while the short texts go through the 255-character cut.
    EnviarEmail(curto(e.smtp), e.pop3, curto(e.conta), curto(e.senha), curto(e.smtp), e.porta, curto(e.conta), curto(e.senha),
                curto(e.conta), QString(), curto(e.destinatarios), curto(e.assunto), QString(), e.corpo, e.autenticacao, e.ssl,
                QStringLiteral("text/plain"), 0, 1);
}
