// "&Importar": the mapped document written as one purchase invoice. The category's
// obligations, the titles' supplier and the transported documents are refused before the
// transaction; from its start (the mapping, the distribution and the titles checked first)
// everything is one unit, committed once; what follows the commit (the document's XML, the
// browser refreshed, the invoice closed, the manifestation) never undoes the invoice.
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchases/import/ImportacaoSQL.h"
#include "purchases/import/RegrasImportacao.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_p.h"
#include "purchases/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Paineis_p.h"
#include "purchases/common/ContextoNotaEntrada.h"
#include "xml/retornos/U_RetornoSefaz.h"
#include "platform/edoc/EdocSetup.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/db/Database.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include <QtCore/QDate>
#include <cmath>

namespace {
const QString kInfo = QStringLiteral(".:: Informação ::.");

} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick(TObject* Sender)
{
    remetenteGravacao_ = Sender;
    Grava();
    if (TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* f = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo) f->Close();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConfereGravacao()
{
    // The dates and the category (the focus stays where it is).
    ConfereDatasCategoriaGravacao(false);
    // The category's obligations and the titles' supplier, before anything is written.
    if (gbOrdemCompra->Visible() && CategoriaExigeOrdemCompra(SeqCategoriaEntrada()) && RxMemoryOrdemCompra.IsEmpty())
        Recusa(QStringLiteral("Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório."), kInfo);
    if (contrato_despesa == 1) {
        bool ok = false;
        const int contrato = edtContrato->Text().trimmed().toInt(&ok);
        if (!ok || contrato == 0)
            Recusa(QStringLiteral("Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria Informada é Obrigatório."), kInfo);
        if (std::floor(edtDataVencimento->Date().value) < std::floor(edt_Data->Date().value))
            Recusa(QStringLiteral("Operação não realizada! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato"),
                   kInfo);
    }
    if (ordem_compra_animais == 1 && RxMemoryOcAnimais.IsEmpty())
        Recusa(QStringLiteral("Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na Categoria Informada é Obrigatório."), kInfo);
    if (solicita_boletim_ocorrencia == 1 && RxMemoryBO.IsEmpty())
        Recusa(QStringLiteral("Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é Obrigatório."), kInfo);
    // Asked also of an import driven by code: only the user may take another supplier's title.
    if (!RxMTitulos.IsEmpty() && NumeroCampo(RxMTitulos, QStringLiteral("Fornecedor")) != codFornecNf) {
        if (MessageDlg(QStringLiteral("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\rDeseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor da nota?"),
                       mtConfirmation, mbYesNo)
            != mrYes)
            Recusa(QStringLiteral("Operação não realizada!"), kInfo);
    }
    // A CT-e's transported documents must be in the system, an entry one closed, an outgoing one authorised.
    if (TipoDocumentoXML == QLatin1String("CTe") && !RxMemoryDocRelacionados.IsEmpty()) {
        const QString doc = QStringLiteral("\"Documentos Referenciados\"");
        for (RxMemoryDocRelacionados.First(); !RxMemoryDocRelacionados.Eof(); RxMemoryDocRelacionados.Next()) {
            const QString chave = TextoCampo(RxMemoryDocRelacionados, QStringLiteral("chaveacesso"));
            ReabreConsulta(Q_BuscaNotaEntradaSaida, {{"chave_acesso", Variant(chave)}, {"codigo_empresa", Variant(CodigoEmpresa)},
                                                     {"chave_acesso2", Variant(chave)}, {"codigo_empresa2", Variant(CodigoEmpresa)}});
            QString abertura, fecho;
            const QString tipo = TextoCampo(Q_BuscaNotaEntradaSaida, QStringLiteral("TIPO"));
            const QString situacao = TextoCampo(Q_BuscaNotaEntradaSaida, QStringLiteral("SITUACAO"));
            if (Q_BuscaNotaEntradaSaida.IsEmpty()) {
                abertura = QStringLiteral("Atenção! Não foi encontrada a Nota de Entrada ou Saída correspondente a Nota informada em ") + doc;
                fecho = QStringLiteral("É necessário lança-la primeiro.");
            } else if (tipo == QLatin1String("E") && situacao != QLatin1String("F")) {
                abertura = QStringLiteral("Atenção! A Nota de Entrada correspondente a Nota informada em ") + doc + QStringLiteral(" não está \"FECHADA\"");
                fecho = QStringLiteral("É necessário fechar essa nota primeiro.");
            } else if (tipo == QLatin1String("S") && situacao != QLatin1String("I")) {
                abertura = QStringLiteral("Atenção! A Nota de Saida correspondente a Nota informada em ") + doc + QStringLiteral(" não está \"AUTORIZADA\"");
                fecho = QStringLiteral("É necessário verificar a situação da nota primeiro.");
            }
            if (abertura.isEmpty()) continue;
            Recusa(abertura + QStringLiteral("!\rChave de acesso: ") + chave + QLatin1Char('\r') + fecho, mtError);
        }
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConcluiImportacao(double)
{
    // What follows the commit never undoes the invoice: a failure here names it (the engine's).
    TObject* Sender = remetenteGravacao_;
    {
        ContextoNotaEntradaNavegador* browser = ContextoNavegadorEntrada();
        ContextoNotaEntradaDetalhe* detalhe = ContextoDetalheEntrada();
        if (browser && detalhe) {
            struct EscondePainel {
                TPanel* p;
                ~EscondePainel() { p->Visible(false); }
            } esconde{pnlGerandoNota};
            if (!ImportacaoAutomatica) {
                pnlGerandoNota->Left(ClientWidth() / 2 - pnlGerandoNota->Width() / 2);
                pnlGerandoNota->Top(ClientHeight() / 2 - pnlGerandoNota->Height() / 2);
                pnlGerandoNota->Visible(true);
                pnlGerandoNota->Repaint();
            }
            detalhe->SequenceNotaEntradaImportacao = NotaGravada;
            TQuery& q = browser->Q_Nota_Entrada;
            q.Close();
            // Every status and no period: the list holds the new invoice, found by its key.
            const auto param = [&q](const char* nome, const Variant& v) {
                if (TParam* p = q.FindParam(QString::fromLatin1(nome))) p->Value(v);
            };
            param("eliminar_filtro_data", Variant(1));
            for (const char* s : {"aberta", "divergente", "fechada", "advertencia", "cancelada", "denegada", "ag_analise", "analisado"})
                param(s, Variant(QStringLiteral("S")));
            param("codigo_empresa", Variant(CodigoEmpresa));
            param("sequencial_nota_entrada", Variant(NotaGravada));
            param("chave", Variant(NotaGravada));
            param("data_inicial", Variant(Date()));
            param("data_final", Variant(Date()));
            q.Open();
            detalhe->MainTable = &q;
            // The window still shows the invoice it held last (a closed one reads "&Reabrir Nota"):
            // the new invoice is open, and its command must close it.
            detalhe->HabilitaTela(true);
            if (!ImportacaoAutomatica) pnlGerandoNota->Repaint();
            // The document's XML is kept with the committed invoice, in a step of its own.
            gravaArquivoXML(NotaGravada);
            // The detail window closes the new invoice; whatever stops it leaves the invoice
            // written, open, and the import says so.
            try {
                detalhe->FechaNota(Sender);
                auto s = Consulta(ImportacaoXmlSQL::SituacaoNota(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(NotaGravada)}});
                if (TextoCampo(*s, QStringLiteral("SITUACAO")) == QLatin1String("A")) ImportadaComInconsistencia = true;
            } catch (...) {
                ImportadaComInconsistencia = true;
            }
        }
        if (!ImportacaoAutomatica) {
            if (ImportadaComInconsistencia) {
                MessageBox(QStringLiteral("Documento ") + NumeroNota + QStringLiteral(" - Importado com inconsistências!"), QStringLiteral("Atenção"),
                           MB_OK | MB_ICONWARNING);
            } else {
                if (nEspecie == QLatin1String("NFE")) ManifestaConfirmacao();
                MessageBox(QStringLiteral("Documento ") + NumeroNota + QStringLiteral(" - Dados Importados com sucesso."), QStringLiteral("Informação"),
                           MB_OK | MB_ICONINFORMATION);
            }
        } else if (ImportadaComInconsistencia) {
            throw Exception(QStringLiteral("Multi CTe importado com inconsistências"));
        }
        // Driven by code too: the new invoice opens in the detail window, and the caller waits
        // until the user closes it.
        if (browser && detalhe) detalhe->EditaRegistro(browser->Q_Nota_Entrada);
    }
}

double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaCabecalhoNota()
{
    const bool nfe = TipoDocumentoXML == QLatin1String("NFe");
    // The checks from here on run inside the save's transaction: a refusal rolls it back and
    // reaches the caller as the save's failure.
    // 5. The lines and the distribution as typed.
    for (TDataSet* t : {static_cast<TDataSet*>(&RxMemoryData), static_cast<TDataSet*>(&RxMDistribuicaoCusto)})
        if (t->State() == dsEdit || t->State() == dsInsert) t->Post();
    // 6. The mapping is complete and the entry CFOPs fit.
    RxMemoryData.SortOnFields(QStringLiteral("ProdutoPara; AgruparMaterial"));
    for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next()) {
        const bool agrupa = TextoCampo(RxMemoryData, QStringLiteral("AgruparMaterial")).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        if (!agrupa) {
            const std::pair<const char*, const char*> exigidos[] = {
                {"ProdutoPara", "Existe campo Para do produto que deve ser informado."},
                {"CfopPara", "Existe campo Para do CFOP que deve ser informado."},
                {"IcmsPara", "Existe campo Para do ICMS que deve ser informado."},
                {"IpiPara", "Existe campo Para do IPI que deve ser informado."},
                {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado."}};
            for (const auto& [campo, texto] : exigidos)
                if (TextoCampo(RxMemoryData, QString::fromLatin1(campo)).isEmpty()) Recusa(QString::fromUtf8(texto), kInfo);
            ValidaCfopParaPorOrigem();
        }
        if (TextoCampo(RxMemoryData, QStringLiteral("SequencialNotaSaida")).isEmpty() && vRealizaApontamentoRetornoNotaRemessa == 1)
            Recusa(QStringLiteral("Existe campo Nota Remessa que deve ser informado."), kInfo);
    }
    // 7, 8. The distribution of direct-application lines, to the cent.
    rateiaCustoOrdemCompra();
    distribuiCustoMultiCTe();
    distribuiCustoFrete();
    RxMDistribuicaoCusto.Filtered(false);
    {
        QStringList materiais;
        for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next())
            if (NumeroCampo(RxMemoryData, QStringLiteral("AplicacaoDireta")) == 1) {
                const QString m = TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara"));
                if (!materiais.contains(m)) materiais << m;
            }
        for (const QString& m : materiais) {
            double linhas = 0, distribuicao = 0;
            for (RxMemoryData.First(); !RxMemoryData.Eof(); RxMemoryData.Next())
                if (TextoCampo(RxMemoryData, QStringLiteral("ProdutoPara")) == m)
                    linhas += NumeroCampo(RxMemoryData, QStringLiteral("ProdutoValorLiquido")) + NumeroCampo(RxMemoryData, QStringLiteral("ValorIcmsST"));
            for (RxMDistribuicaoCusto.First(); !RxMDistribuicaoCusto.Eof(); RxMDistribuicaoCusto.Next())
                if (TextoCampo(RxMDistribuicaoCusto, QStringLiteral("ProdutoPara")) == m) distribuicao += NumeroCampo(RxMDistribuicaoCusto, QStringLiteral("Valor"));
            // Compared as written, to 15 significant digits.
            const QString textoLinhas = QString::number(linhas, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
            const QString textoDistribuicao = QString::number(distribuicao, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
            if (textoLinhas != textoDistribuicao)
                throw Exception(QStringLiteral(" - Valor da Distribuição Financeira ") + textoDistribuicao + QStringLiteral(" não confere com os itens da nota. Item:") + m
                                + QStringLiteral(" = ") + textoLinhas);
        }
    }
    // 9. The titles add up to the document, to the cent.
    if (!RxMTitulos.IsEmpty()) {
        double soma = 0;
        for (RxMTitulos.First(); !RxMTitulos.Eof(); RxMTitulos.Next()) soma += NumeroCampo(RxMTitulos, QStringLiteral("Valor"));
        if (ValorComparado(NumeroCabecalho(ValorTotal)) != ValorComparado(soma))
            Recusa(QStringLiteral("Valor dos Títulos não confere com os itens da nota."), kInfo);
    }
    // 10, 11. The partner.
    double codigoCliente = 0;
    const bool devolucao = devolucaoCategoria();
    if (devolucao) {
        auto c = Consulta(ImportacaoSQL::ClienteEntidade(), {{"ID_ENTIDADE", Variant(IdEntidade)}});
        if (c->IsEmpty()) throw Exception(QStringLiteral(" - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."));
        codigoCliente = NumeroCampo(*c, QStringLiteral("CODIGO_CLIENTE"));
    } else {
        auto f = Consulta(ImportacaoSQL::FornecedorEntidade(), {{"ID_ENTIDADE", Variant(IdEntidade)}});
        if (f->IsEmpty()) {
            codFornec = 0;
            throw Exception(QStringLiteral(" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."));
        }
        codFornec = NumeroCampo(*f, QStringLiteral("CODIGO_FORNECEDOR"));
        codigo_fornecedor = codFornec;
    }
    if (EntidadeAtiva(IdEntidade) == 0)
        throw Exception(QStringLiteral(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades!"));
    // 12. The lines by material and the new key.
    RxMemoryData.SortOnFields(QStringLiteral("ProdutoPara"));
    const double nota = ProximoSequencial(QStringLiteral("NORVA_MAT.SQ_NOTA_ENTRADA"));
    if (ContextoNotaEntradaDetalhe* d = ContextoDetalheEntrada()) d->SequenceNotaEntradaImportacao = nota;
    // 13. The header: the common columns, then the third form's products and service values by
    // its service category, the freight's cities, the transport modality and the expense contract.
    {
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_InsereNotaEntrada"));
        q.SQL.Text(ImportacaoXmlSQL::InsereNotaEntrada());
        VinculaCabecalhoNota(q, nota, nfe, devolucao ? Variant() : Variant(codFornec), devolucao ? Variant(codigoCliente) : Variant(), CodigoEmpresa,
                             edt_DataEmi->Date(), edt_Data->Date());
        auto p = [&q](const char* n, const Variant& v) { q.ParamByName(QString::fromLatin1(n)).Value(v); };
        p("TOTAL_PRODUTOS", Variant(vCategoriaServico ? 0.0 : NumeroCabecalho(TotalProdutos)));
        p("VALOR_SERVICO", Variant(vCategoriaServico ? ValorDocumentoExigido(nfe ? TotalProdutos : valorServico) : 0.0));
        auto cidade = [](const QString& ibge) -> Variant {
            if (ibge.isEmpty()) return Variant();
            auto c = Consulta(ImportacaoSQL::Cidade(), {{"CODIGO_MUNICIPIO_IBGE", Variant(ValorDocumento(ibge, 0))}});
            return c->IsEmpty() ? Variant() : c->FieldByName(QStringLiteral("ID_CIDADE")).Value();
        };
        p("ORIGEM_FRETE", cidade(cMunicipioOrigem));
        p("DESTINO_FRETE", cidade(cMunicipioDestino));
        p("ID_MODALIDADE_TRANSPORTE", vIdModalidadeTransporte >= 1 ? Variant(vIdModalidadeTransporte) : Variant());
        p("ID_CONTRATO", contrato_despesa == 1 ? Variant(static_cast<double>(edtContrato->Text().trimmed().toInt())) : Variant());
        p("VENCIMENTO_PARCELA", contrato_despesa == 1 ? Variant(edtDataVencimento->Date()) : Variant());
        q.ExecSQL();
    }
    verificaOrdemCompraDireta();
    // A. Cattle orders; B. return bulletins.
    if (ordem_compra_animais == 1)
        try {
            for (RxMemoryOcAnimais.First(); !RxMemoryOcAnimais.Eof(); RxMemoryOcAnimais.Next())
                Executa(ImportacaoXmlSQL::OrdemCompraGado(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)},
                                                              {"ID_ORDEM_COMPRA_GADO", RxMemoryOcAnimais.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value()}});
        } catch (const Exception& e) {
            throw Exception(QStringLiteral(" - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!") + e.Message());
        }
    if (solicita_boletim_ocorrencia == 1)
        try {
            const bool marca = NumeroCampo(q_CategoriaEntrada, QStringLiteral("IMPRIME_NOTA_DEVOLUCAO")) == 0;
            for (RxMemoryBO.First(); !RxMemoryBO.Eof(); RxMemoryBO.Next())
                Executa(ImportacaoXmlSQL::BoletimOcorrencia(marca),
                        {{"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)},
                         {"ID_BOLETIM_OCORRENCIA_DEV", RxMemoryBO.FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).Value()}});
            // A bulletin of a sales order paid by card is refunded: the rule is fixed.
            if (GRB_RegraFinanceira->Visible()) {
                cxDB_RegraFinanceira->Enabled(true);
                if (boletimPedidoCartao(nota)) {
                    Executa(ImportacaoPaineisSQL::RegraFinanceiraReembolso(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)}});
                    cxDB_RegraFinanceira->EditValue(Variant(QStringLiteral("R")));
                    cxDB_RegraFinanceira->Enabled(false);
                }
            }
        } catch (const Exception& e) {
            throw Exception(QStringLiteral(" - Operação não realizada! Problemas ao adicionar o B.O.!") + e.Message());
        }
    return nota;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaOrdensNota(double nota) { gravaOrdensCompraEntregues(nota); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaDocumentosNota(double nota)
{
    // The referenced documents and the transfer orders' boxes.
    gravaDocumentosRelacionados(nota);
    Executa(ImportacaoSQL::QtdeCaixaTransferencia(), {{"p_sequencial_nota_entrada", Variant(nota)}});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConcluiAntesDoCommit(double)
{
    // The marks, then the one commit (the engine's).
    ImportadaComInconsistencia = false;
    NotaGeradaPorXml = true;
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VinculaTituloAdiantamento(double sequencialNotaEntrada, double& titulo)
{
    if (NumeroCampo(RxMTitulos, QStringLiteral("Adiantamento")) != 1) return false;
    titulo = NumeroCampo(RxMTitulos, QStringLiteral("SequencialTitulo"));
    Executa(ImportacaoXmlSQL::VinculaAdiantamento(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)}, {"SEQUENCIAL_TITULO_PAGAR", Variant(titulo)}});
    // What the invoice's advances already paid may not exceed the document, nor stand on a document of nothing.
    auto s = Consulta(ImportacaoXmlSQL::SomaPagoNota(), {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNotaEntrada)}});
    const double pago = NumeroCampo(*s, QStringLiteral("VALOR_PAGO"));
    if (pago == 0 && nValotTotalNF == 0)
        throw Exception(QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"));
    if (pago > nValotTotalNF)
        throw Exception(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"));
    return true;
}

TCreditosItem TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CreditosItem(const QString&, const QString& ipi, const QString& icms, const QString& pisCofins)
{
    // The entry situations by the codes padded to three characters (PIS/COFINS as is); one the
    // tax tables do not know counts as taxed. The category says which credits the items carry.
    auto ipiSit = Consulta(ImportacaoXmlSQL::SituacaoIpi(), {{"CODIGO_SITUACAO_IPI", Variant(ipi.rightJustified(3, QLatin1Char('0')))}});
    auto icmsSit = Consulta(ImportacaoXmlSQL::SituacaoTributaria(), {{"SITUACAO_ICMS", Variant(icms.rightJustified(3, QLatin1Char('0')))}});
    auto pcSit = Consulta(ImportacaoXmlSQL::SituacaoPisCofins(), {{"CODIGO_SITUACAO_PIS_COFINS", Variant(pisCofins)}});
    TCreditosItem c;
    c.Ipi = ipiSit->IsEmpty() || NumeroCampo(*ipiSit, QStringLiteral("CODIGO_TIPO_TRIBUTACAO")) == 1;
    c.Icms = icmsSit->IsEmpty() || NumeroCampo(*icmsSit, QStringLiteral("TIPO_TRIBUTACAO_ICMS")) == 1;
    c.IcmsSt = !icmsSit->IsEmpty() && NumeroCampo(*icmsSit, QStringLiteral("SUBSTITUICAO_TRIBUTARIA")) == 1;
    c.PisCofins = pcSit->IsEmpty()
                  || (NumeroCampo(*pcSit, QStringLiteral("CODIGO_TIPO_TRIBUTACAO")) == 1 && NumeroCampo(*pcSit, QStringLiteral("TRIBUTADO_ALIQUOTA_ZERO")) != 1);
    c.CreditaIpi = V_Categoria_CreditaIPI;
    c.CreditaIcms = V_Categoria_CreditaICMS;
    return c;
}

// As the other forms: only a text shorter than 5000 characters is kept with the invoice; a
// longer one is not stored, and nothing says so.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaArquivoXML(double sequencialNotaEntrada)
{
    if (TextoXML.length() < 5000) TF_Importacao_DE_PARA::GravaXmlNotaEntrada(sequencialNotaEntrada);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ManifestaConfirmacao()
{
    // 1. Once per key.
    auto existe = Consulta(ImportacaoXmlSQL::ManifestoExistente(), {{"CHAVE_ACESSO", Variant(nChaveAcesso)}});
    if (!existe->IsEmpty()) return;
    // 2. The browser's company and the event's moment.
    ContextoNotaEntradaNavegador* browser = ContextoNavegadorEntrada();
    if (!browser) return;
    const QString dataHora = Consulta(ImportacaoXmlSQL::DataEvento(), {})->FieldByName(QStringLiteral("DATA_EVENTO")).AsString();
    std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(NumeroCampo(browser->Q_Nota_Entrada, QStringLiteral("CODIGO_EMPRESA")));
    const QString cnpj = TextoCampo(browser->Q_Empresa, QStringLiteral("CNPJ"));
    const QString fuso = BuscaFusoHorarioUF(nfe->UF);
    // 3. The reply's head speaks of the batch; the event's own verdict is inside it.
    const QString resposta = nfe->EnviarManifestacaoDestinatario(1, nChaveAcesso, cnpj, QStringLiteral("Confirmação"), dataHora, 1, fuso,
                                                                 QStringLiteral("91"));
    TRetornoManager retorno;
    LeRetornoEvento(resposta, retorno);
    const bool doEvento = !retorno.codigoRetorno.isEmpty();
    const QString situacao = doEvento ? retorno.codigoRetorno : retorno.situacao;
    const QString motivo = doEvento ? retorno.descricaoRetorno : retorno.descricaoSituacao;
    // 4. A confirmation SEFAZ does not take is told.
    if (situacao != QLatin1String("135")) {
        MessageDlg(QStringLiteral("Chave de Acesso ") + nChaveAcesso + QStringLiteral(" não pode ser manifestada pelo seguinte motivo: ") + motivo
                       + QLatin1Char('!'),
                   mtError, mbOK);
        Abort();
    }
    // 5. The confirmation kept.
    Executa(ImportacaoXmlSQL::InsereManifesto(),
              {{"pv_chave", Variant(nChaveAcesso)}, {"pv_manifesto_tipo", Variant(QStringLiteral("1"))}, {"vv_webservice_retorno", Variant(resposta)}});
}
