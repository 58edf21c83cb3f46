// The laser print of the worker and the print through an account's optional boleto
// component: both hand a filled title to a printer without storing it.
#include "finance/boleto/ComponenteBoleto.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "finance/boleto/U_BoletoObservacao.h"
#include "finance/boleto/U_BoletoTelasEdoc.h"
#include "finance/boleto/U_eDocImpressaoBoleto.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "shell/routines/U_NORVA_Arquivos.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/ModuleSettings.h"

// Prints the titles selected by Q_Impressao_Boleto_Laser one after another, either on the gbBoleto
// form or through the boleto component. The click handler builds and opens the query, and the
// other methods read its current row, so they depend on the cursor standing on the title being
// printed. CarregaCamposTitulo and GeraNossoNumeroTitulo run first for each row, because
// NumeroBoletoTitulo is shared state that both paths use afterwards. On the component path the
// account is configured, then the document is filled, then it is printed. On the form path
// gbBoleto is filled, given its instructions, and printed or previewed.
void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick(TObject*)
{
    PreparaConsultas();
    TQuery& b = Q_Impressao_Boleto_Laser;
    b.Close();
    b.SQL.Clear();
    const bool avulso = AbaEdocBoletoVisivel(TAbaEdocBoleto::NFe, false);
    b.SQL.Text(avulso ? sql_boleto_avulso : sql_boleto_laser);
    // Both sections are set to false before CRITERIO-01 alone is set to true, so the choice does
    // not depend on how either SQL text was left.
    HabilitaTrechosSQL(b, {QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")}, false);
    HabilitaTrechosSQL(b, {QStringLiteral("CRITERIO-01")}, true);
    // The ordering goes in after the sections are chosen because it has to close the statement;
    // titles come out in order of their outgoing invoice.
    b.SQL.Add(QStringLiteral(" ORDER BY t.nota_saida "));
    b.ParamByName(QStringLiteral("DATA_BASE")).AsDateTime(DataServidor());
    b.ParamByName(QStringLiteral("OPCAO_VALOR")).AsInteger(0);
    b.Open();
    b.First();
    if (b.IsEmpty()) Reporta(QStringLiteral("Não há boletos a serem impressos!"));
    VerificaBancoEConta();
    VerificaJuntadorPdf();
    AbreParametrosDaExecucao();
    for (; !b.Eof(); b.Next()) {
        CarregaCamposTitulo();
        // The number first: a refused number ends the run before the range is looked at.
        NumeroBoletoTitulo = GeraNossoNumeroTitulo();
        VerificaFaixaDoTitulo();
        // The flag is read per row. A title that uses the component is printed there, and Abort
        // then leaves the handler, so the form code below is not reached for it.
        if (b.FieldByName(QStringLiteral("UTILIZA_COBREBEMX")).AsFloat() == 1) {
            // For bank 104 the component gets the number without its first character, so 17
            // characters become 16. The shortened text is also what PreencheDocumentoComponente
            // measures against the component's mask. The form path keeps the full number.
            if (static_cast<int>(Codigo_Banco) == 104) NumeroBoletoTitulo.remove(0, 1);
            ImprimeBoletoComponente();
            Abort();
        }
        // The financial parameters of this title's own company decide its delivery receipt.
        Q_ParametrosFinanceiro.Close();
        Q_ParametrosFinanceiro.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(b.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        Q_ParametrosFinanceiro.Open();
        const TEntradaBoleto e = EntradaDoTitulo(0);
        PreencheBoleto(gbBoleto, e, TVarianteBoleto::Laser, nullptr);
        bool abatimento = false, protesto = false;
        MontaInstrucoes(gbBoleto, e, TVarianteBoleto::Laser, ObservacaoDoTitulo(0), abatimento, protesto);
        // Zero in Imprimir means preview and any other value means print. This sits inside the
        // loop, so each title is its own print or preview.
        if (Imprimir != 0) gbBoleto.Imprimir();
        else gbBoleto.Visualizar();
    }
}

// Looks up the receipt HTML stored for the bank. A null or empty value comes back as an empty
// string, which PreencheDocumentoComponente takes as the sign to use the standard layout.
QString TF_eDocImpressaoBoleto::HtmlReciboBanco(double banco)
{
    const Variant html = BuscaValor(QStringLiteral("NORVA_FIN.BANCO"), QStringLiteral("HTML_BOLETO_COBREBEMX"), QStringLiteral("CODIGO_BANCO"),
                                    QString(), Variant(banco));
    return html.IsNullOrEmpty() ? QString() : html.ToString();
}

// Fills the account, mail and image settings of the component from the current title row, the
// branch query and the financial parameters. The image folder is checked before anything is
// written to the component.
void TF_eDocImpressaoBoleto::ConfiguraContaComponente(IComponenteBoleto& cbx)
{
    if (Q_ParametrosFinanceiro.IsEmpty() || Q_ParametrosFinanceiro.FieldByName(QStringLiteral("CAMINHO_IMAGENS_COBREBEMX")).IsNull()) {
        // The dialog's text carries a trailing blank; the receivable screens' exception does not.
        if (ImpressaoBoletoPelaTelaTituloReceber)
            throw Exception(QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro!"));
        Recusa(QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "));
    }
    const TQuery& b = Q_Impressao_Boleto_Laser;
    // The branch query is reopened before its fields are read below, so that they are not taken
    // from an earlier use of it.
    ReabreAgenciaBoleto();
    // The hyphen is added only when there is a digit: branch 1234 with digit 5 gives 1234-5, and
    // with a blank digit it gives 1234.
    const QString digitoAgencia = Q_AgenciaBoleto.FieldByName(QStringLiteral("DIGITO_AGENCIA_DEFAULT")).AsString().trimmed();
    cbx.CodigoAgencia = Q_AgenciaBoleto.FieldByName(QStringLiteral("CODIGO_AGENCIA_DEFAULT")).AsString().trimmed() +
                        (digitoAgencia.isEmpty() ? QString() : QStringLiteral("-") + digitoAgencia);
    cbx.NumeroContaCorrente = b.FieldByName(QStringLiteral("CONTA_CORRENTE_DEFAULT")).AsString().trimmed() + QStringLiteral("-") +
                              b.FieldByName(QStringLiteral("digito_conta_corrente_default")).AsString().trimmed();
    cbx.CodigoCedente = b.FieldByName(QStringLiteral("CODIGO_CEDENTE_FORMATADO")).AsString().trimmed();
    // This range is fixed text and does not come from the account. The number of the title itself
    // is assigned later to the document's NossoNumero.
    cbx.InicioNossoNumero = QStringLiteral("1");
    cbx.FimNossoNumero = QStringLiteral("4");
    cbx.ProximoNossoNumero = QStringLiteral("2");
    // The component sends no mail in this use; its mail defaults still carry the user,
    // password and image addresses the installation sets (empty unless set).
    TCbxPadroesBoletoEmail& mail = cbx.PadroesBoleto.PadroesBoletoEmail;
    mail.SMTP.Servidor = QStringLiteral("localhost");
    mail.SMTP.Porta = 25;
    mail.SMTP.Usuario = ModuleSettings::Value(QStringLiteral("cobrebemx/UsuarioEmail"), QString(), "NORVA_COBREBEMX_USUARIO_EMAIL");
    mail.SMTP.Senha = ModuleSettings::Value(QStringLiteral("cobrebemx/SenhaEmail"), QString(), "NORVA_COBREBEMX_SENHA_EMAIL");
    mail.URLImagensCodigoBarras =
        ModuleSettings::Value(QStringLiteral("cobrebemx/URLImagensCodigoBarras"), QString(), "NORVA_COBREBEMX_URL_IMAGENS_CODIGO_BARRAS");
    mail.URLLogotipo = ModuleSettings::Value(QStringLiteral("cobrebemx/URLLogotipo"), QString(), "NORVA_COBREBEMX_URL_LOGOTIPO");
    mail.PadroesEmail.Assunto = QStringLiteral("Boleto de Cobrança");
    mail.PadroesEmail.EmailFrom.Endereco = b.FieldByName(QStringLiteral("EMAIL_FINANCEIRO")).AsString().trimmed();
    mail.PadroesEmail.EmailFrom.Nome = b.FieldByName(QStringLiteral("NOME_EMPRESA")).AsString().trimmed();
    mail.PadroesEmail.FormaEnvio = 0;
    QString pasta = Q_ParametrosFinanceiro.FieldByName(QStringLiteral("CAMINHO_IMAGENS_COBREBEMX")).AsString().trimmed();
    if (!pasta.endsWith(QLatin1Char('\\'))) pasta += QLatin1Char('\\');
    // This changes state outside the component: CaminhoExe holds the image folder from here on.
    CaminhoExe = pasta;
    TCbxPadroesBoletoImpresso& imp = cbx.PadroesBoleto.PadroesBoletoImpresso;
    imp.CaminhoImagensCodigoBarras = pasta;
    imp.ArquivoLogotipo = pasta + QStringLiteral("BannerCBX.gif");
    imp.MargemSuperior = 3;
}

// Builds the single document the component will print, from the current row and the values already
// loaded for the title. NumeroBoletoTitulo must hold its final form before the call, since it is
// copied, measured and checked here.
void TF_eDocImpressaoBoleto::PreencheDocumentoComponente(IComponenteBoleto& cbx)
{
    const TQuery& b = Q_Impressao_Boleto_Laser;
    auto txt = [&b](const char* c) { return b.FieldByName(QString::fromLatin1(c)).AsString().trimmed(); };
    // A null amount counts as zero, so the value fields below need no null checks of their own.
    auto num = [&b](const char* c) { return b.FieldByName(QString::fromLatin1(c)).IsNull() ? 0.0 : b.FieldByName(QString::fromLatin1(c)).AsFloat(); };
    cbx.DocumentosCobranca.Clear();
    TCbxPadroesBoletoImpresso& imp = cbx.PadroesBoleto.PadroesBoletoImpresso;
    const QString html = HtmlReciboBanco(Codigo_Banco);
    // The HTML and the layout name go together: the personalised layout is chosen only when there
    // is HTML to put in it.
    if (!html.isEmpty()) {
        imp.LayoutBoleto = QStringLiteral("PadraoReciboPersonalizado");
        imp.HTMLReciboPersonalizado = html;
    } else {
        imp.LayoutBoleto = QStringLiteral("CarnetReciboTopo");
    }
    TCbxDocumento& d = cbx.DocumentosCobranca.Add();
    d.NumeroDocumento = AjustaNomeArquivo(txt("NUMERO_DOCUMENTO"));
    d.NomeSacado = txt("nome_cliente");
    // Both kinds of payer number come from the same column. Type F goes to the CPF field, and
    // every other value, blank included, goes to the CNPJ field.
    if (txt("tipo_inscricao") == QLatin1String("F")) d.CPFSacado = txt("CNPJ_CLIENTE");
    else d.CNPJSacado = txt("CNPJ_CLIENTE");
    d.EnderecoSacado = txt("ENDERECO");
    d.BairroSacado = txt("BAIRRO");
    d.CidadeSacado = txt("CIDADE");
    d.EstadoSacado = txt("UF");
    d.CepSacado = txt("CEP");
    const QString hoje = FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date());
    d.DataDocumento = hoje;
    d.DataProcessamento = hoje;
    // Without a due date the document's field is left untouched, so a null is never formatted as a
    // date.
    if (!b.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull())
        d.DataVencimento = FormatDateTime(QStringLiteral("dd/mm/yyyy"), b.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime());
    d.ValorDocumento = num("VALOR");
    // The percentage of daily interest is what METODO_C charges: it is kept, not zeroed.
    if (Calculo_Mora != QLatin1String("METODO_C")) d.ValorJurosDiaAtraso = num("MORA_DIARIA");
    else d.PercentualJurosDiaAtraso = num("MORA_DIARIA");
    // The same column is an amount or a percentage depending on the method: MULTA of 2 is 2
    // percent under METODO_A and a value of 2 otherwise. Note that interest switches on METODO_C
    // instead.
    if (Calculo_Multa != QLatin1String("METODO_A")) d.valorMultaAtraso = num("MULTA");
    else d.PercentualMultaAtraso = num("MULTA");
    const bool descontoAbatimento = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsFloat() == 1;
    // The condition covers both tests before the question mark. With a rebate of 50, the document
    // gets 50 only if the parameter is 1 and ObservacaoValorAbatimento is not 1; in the other
    // cases it gets 0.
    d.ValorDesconto = !descontoAbatimento || ObservacaoValorAbatimento == 1 ? 0 : num("desconto_abatimento");
    d.ValorOutrosAcrescimos = 0;
    d.PadroesBoleto.Demonstrativo.clear();
    const TObservacaoBoleto obs = ObservacaoDoTitulo(0);
    if (!obs.Texto.IsNullOrEmpty()) d.PadroesBoleto.InstrucoesCaixa = SubstituiVariaveisObservacao(obs.Texto.ToString(), obs.GerarObsPadraoVariaveis, 0);
    if (gbBoleto.Cedente.ContaBancaria.BancoCorrespondente != QLatin1String("320")) gbBoleto.Instrucoes << QStringLiteral("  ");
    TCbxEmailSacado& email = d.EnderecosEmailSacado.Add();
    email.Nome = d.NomeSacado;
    d.ControleProcessamentoDocumento = TCbxControleProcessamento();
    d.NossoNumero = NumeroBoletoTitulo;
    // The comparison amounts to no longer than the mask. With a mask of 11 characters, a number of
    // 11 asks the component to calculate the digit, while one of 12 leaves the flag at its
    // default.
    if (!NumeroBoletoTitulo.isEmpty() && NumeroBoletoTitulo.size() < cbx.MascaraNossoNumero().size() + 1) d.CalculaDacNossoNumero = true;
    bool ok = false;
    // The conversion serves only as a check. Empty text, text such as 12A that is not a number,
    // and all zeros are each reported, before ImprimeBoletoComponente reaches the print call.
    const double valorNN = NumeroBoletoTitulo.toDouble(&ok);
    if (NumeroBoletoTitulo.isEmpty() || !ok || valorNN == 0)
        Reporta(QStringLiteral("Nosso Número em branco ou Inválido (") + NumeroBoletoTitulo + QStringLiteral(")"));
}

// The order matters: the account settings come first, then the document, then the print without
// preview. The unique_ptr releases the component on leaving, also when one of the steps throws.
void TF_eDocImpressaoBoleto::ImprimeBoletoComponente()
{
    std::unique_ptr<IComponenteBoleto> cbx = CriaComponenteBoleto();
    ConfiguraContaComponente(*cbx);
    PreencheDocumentoComponente(*cbx);
    cbx->ImprimeBoletosSemPreview();
}
