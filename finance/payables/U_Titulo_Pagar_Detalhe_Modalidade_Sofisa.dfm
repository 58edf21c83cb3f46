inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  inherited PageControl1: TPageControl
    inherited tabSofisa: TTabSheet
      object pnlFormaLancSofisa: TPanel
        Align = alTop
        Height = 32
        BevelOuter = bvNone
        object LabelMod517: TLabel
          Left = 8
          Top = 9
          Caption = 'Modalidade'
        end
        object cmbSofisaModalidade: TDBLookupComboBox
          Left = 130
          Top = 6
          Width = 420
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'MODALIDADE_PAGAMENTO'
          ListSource = DS_ModalidadePagFor
          KeyField = 'MODALIDADE_PAGAMENTO'
          ListField = 'DESCRICAO_MODALIDADE'
        end
      end
      object pnlSofisaFavorecido: TPanel
        Align = alTop
        Height = 56
        BevelOuter = bvNone
        object LabelMod474: TLabel
          Left = 8
          Top = 4
          Caption = 'Favorecido'
        end
        object edtSofisaFavorecido: TDBEdit
          Left = 8
          Top = 20
          Width = 300
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        end
        object rgTipoPessoaSofisa: TDBRadioGroup
          Left = 320
          Top = 0
          Width = 160
          Height = 50
          Caption = 'Tipo Pessoa'
          DataSource = DS_Modalidade
          DataField = 'TIPO_PESSOA_FAVORECIDO'
          Columns = 2
          Items.Strings = (
            'Física'
            'Jurídica')
          Values.Strings = (
            'F'
            'J')
        end
        object LabelMod475: TLabel
          Left = 490
          Top = 4
          Caption = 'CNPJ/CPF'
        end
        object dbeCnpjCpfFavorecidoSofisa: TDBEdit
          Left = 490
          Top = 20
          Width = 140
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'CNPJ_CPF_FAVORECIDO'
        end
      end
      object pnlValorSofisa: TPanel
        Align = alTop
        Height = 44
        BevelOuter = bvNone
        object LabelMod518: TLabel
          Left = 8
          Top = 4
          Caption = 'Valor'
        end
        object dbeValorSofisa: TDBEdit
          Left = 8
          Top = 20
          Width = 120
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'VALOR'
        end
      end
      object pgcSofisaTipoDocumentos: TPageControl
        Align = alClient
        object tabSofisaContaCorrente: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlContaFornSofisa: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod476: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object edtSofisaBancoFornecedor: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object btnSofisaBancoFornecedor: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoSofisa: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object LabelMod477: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object edtSofisaAgencia: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object LabelMod478: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object edtSofisaAgenciaDigito: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object LabelMod479: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object edtSofisaConta: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object LabelMod480: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object edtSofisaContaDigito: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlSofisaCamara481: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object rgpSofisaCamaraCompensacao: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 200
              Height = 46
              Caption = 'Câmara de Compensação'
              DataSource = DS_Modalidade
              DataField = 'CODIGO_COMPENSACAO'
              Columns = 2
              Items.Strings = (
                'DOC'
                'TED')
              Values.Strings = (
                '700'
                '018')
            end
            object rgSofisaIndicativo482: TDBRadioGroup
              Left = 220
              Top = 4
              Width = 520
              Height = 46
              Caption = 'Indicativo Forma Pagamento'
              DataSource = DS_Modalidade
              DataField = 'INDICATIVO_FORMA_PAGAMENTO'
              Columns = 3
              Items.Strings = (
                'Débito em Conta Corrente'
                'Débito Empréstimo/Financiamento'
                'Débito Cartão de Crédito')
              Values.Strings = (
                '01'
                '02'
                '03')
            end
          end
          object pnlListas483: TPanel
            Align = alTop
            Height = 96
            BevelOuter = bvNone
            object LabelMod484: TLabel
              Left = 8
              Top = 4
              Caption = 'Finalidade DOC'
            end
            object lkcFinalidadeDocSofisa485: TDBLookupComboBox
              Left = 8
              Top = 20
              Width = 260
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              ListSource = DS_FinalidadeDocPagto
              KeyField = 'FINALIDADE_DOC'
              ListField = 'DESCRICAO_FINALIDADE_DOC'
            end
            object LabelMod486: TLabel
              Left = 280
              Top = 4
              Caption = 'Complemento Tipo Serviço'
            end
            object lkcCompTipoServicoSofisa487: TDBLookupComboBox
              Left = 280
              Top = 20
              Width = 260
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'COMP_TIPO_SERVICO'
              ListSource = DS_CompTipoServicoPagto
              KeyField = 'COMP_TIPO_SERVICO'
              ListField = 'DESCRICAO_COMP_TIPO_SERVICO'
            end
            object LabelMod488: TLabel
              Left = 8
              Top = 48
              Caption = 'Finalidade TED'
            end
            object lkcFinalidadeTedSofisa489: TDBLookupComboBox
              Left = 8
              Top = 64
              Width = 260
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_TED'
              ListSource = DS_FinalidadeTedPagto
              KeyField = 'FINALIDADE_TED'
              ListField = 'DESCRICAO_FINALIDADE_TED'
            end
          end
        end
        object tabSofisaTT: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object pnlBancoBoletoSofisa: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod490: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco'
            end
            object edtSofisaBancoFornecedorTT: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object btnSofisaBancoTT: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object SpeedButton36: TSpeedButton
              Left = 84
              Top = 20
              Width = 22
              Height = 21
              Caption = '+'
              Hint = 'Cadastrar Bancos'
              ShowHint = True
            end
            object LblBancoFornSofisa: TLabel
              Left = 110
              Top = 24
              Width = 116
              Caption = ''
            end
            object LabelMod491: TLabel
              Left = 230
              Top = 4
              Caption = 'Tipo Código Barra'
            end
            object edtSofisaTipoCodBarraTT: TDBEdit
              Left = 230
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_TIPO_CODBAR'
            end
            object btnSofisaTipoCodigoBarra: TSpeedButton
              Left = 282
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Tipo de Código de Barra'
              ShowHint = True
            end
            object LblTipoCodigoBarraSofisa: TLabel
              Left = 308
              Top = 24
              Width = 200
              Caption = ''
            end
          end
          object pnlCodBarSofisa: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgpSofisaTipoLayout: TRadioGroup
              Left = 8
              Top = 4
              Width = 150
              Height = 64
              Caption = ' Tipo Lay-Out '
              Items.Strings = (
                'Código de Barra'
                'Linha Digitável')
              ItemIndex = 0
            end
            object lblSofisaCodBarras: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object edtSofisaCodBarraTT: TEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 47
            end
            object btnSofisaCodBarraLimpa: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa'
              ShowHint = True
            end
            object lblSofisaLeitorCodBarraDesativado: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlGridBoletoSofisa: TPanel
            Align = alTop
            Height = 130
            BevelOuter = bvNone
            object grdCampoBoletoSofisa: TDBGrid
              Left = 8
              Top = 4
              Width = 380
              Height = 100
              DataSource = DS_Grid
              ReadOnly = True
              Columns = <
                item
                  FieldName = 'DESCRICAO_CAMPO'
                  Title.Caption = 'Campo'
                  Width = 200
                end
                item
                  FieldName = 'VALOR_CAMPO'
                  Title.Caption = 'Valor'
                  Width = 160
                end>
            end
            object LabelMod492: TLabel
              Left = 396
              Top = 4
              Caption = 'Valor do Campo'
            end
            object edtSofisaCampoCodBarraTT: TDBEdit
              Left = 396
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
        object tabSofisaContasTributosComCodigoBarras: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object pnlCtaTri498: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object RdGTipoLayoutTributosSofisa: TRadioGroup
              Left = 8
              Top = 4
              Width = 150
              Height = 64
              Caption = ' Tipo Lay-Out '
              Items.Strings = (
                'Código de Barra'
                'Linha Digitável')
              ItemIndex = 0
            end
            object LabelMod499: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object EdtCodBarraSofisaCtaTriComCodigoBarra: TDBEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 48
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BARRA_BOLETO'
            end
            object btnCodBarraSofisaCtaTriComCodigoBarra: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa Código de Barra'
              ShowHint = True
            end
          end
          object pnlCtaTriLinha500: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod493: TLabel
              Left = 170
              Top = 4
              Caption = 'Linha Digitável'
            end
            object EdtLinDig1SofisaCtaTriComCodigoBarra: TDBEdit
              Left = 170
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO1'
            end
            object EdtLinDig2SofisaCtaTriComCodigoBarra: TDBEdit
              Left = 270
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO2'
            end
            object EdtLinDig3SofisaCtaTriComCodigoBarra: TDBEdit
              Left = 370
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO3'
            end
            object EdtLinDig4SofisaCtaTriComCodigoBarra: TDBEdit
              Left = 470
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO4'
            end
            object btnSofisaCodBrrasLimpaLinhaDigitavel: TSpeedButton
              Left = 572
              Top = 20
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa Linha Digitável'
              ShowHint = True
            end
          end
          object pnlCtaTriDatas501: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod494: TLabel
              Left = 8
              Top = 4
              Caption = 'Data Vencimento'
            end
            object EdtDataVencimentoSofisaCtaTriComCodigoBarra: TDBEdit
              Left = 8
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DATA_VENCIMENTO_BOLETO'
            end
            object LabelMod495: TLabel
              Left = 120
              Top = 4
              Caption = 'Data Pagamento'
            end
            object dbeMod496: TDBEdit
              Left = 120
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DATA_PAGAMENTO_BOLETO'
            end
            object LabelMod497: TLabel
              Left = 230
              Top = 4
              Caption = 'Valor'
            end
            object edtValorSofisaCtaTriComCodigoBarra: TDBEdit
              Left = 230
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR'
            end
            object cxDBCheckBox1: TDBCheckBox
              Left = 460
              Top = 20
              Width = 160
              Caption = 'Pagamento de FGTS'
              DataSource = DS_Modalidade
              DataField = 'PAGAMENTO_FGTS'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
          end
        end
        object tabSofisaTributo: TTabSheet
          Caption = 'Tributo'
          object pnlContribuinte502: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod503: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Receita (Tributo)'
            end
            object dbeMod504: TDBEdit
              Left = 8
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_RECEITA_TRIBUTO'
            end
            object LabelMod505: TLabel
              Left = 130
              Top = 4
              Caption = 'Identificação Contribuinte'
            end
            object dbeMod506: TDBEdit
              Left = 130
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_CONTRIBUINTE'
            end
            object LabelMod507: TLabel
              Left = 280
              Top = 4
              Caption = 'Nome Contribuinte'
            end
            object dbeMod508: TDBEdit
              Left = 280
              Top = 20
              Width = 300
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NOME_CONTRIBUINTE'
            end
          end
          object pnlTipoContribuinte509: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxDBRadioGroup33: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 640
              Height = 66
              Caption = 'Tipo de Identificação do Contribuinte'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTRIBUINTE'
              Columns = 4
              Items.Strings = (
                'CNPJ'
                'CPF'
                'NIT / PIS / PASEP'
                'CEI'
                'NB'
                'Nº do Título'
                'DEBCAD'
                'REFERÊNCIA')
              Values.Strings = (
                '2'
                '1'
                '3'
                '4'
                '6'
                '7'
                '8'
                '9')
            end
          end
          object pnlSofisaExercicio: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LblExercicioSofisa: TLabel
              Left = 8
              Top = 4
              Caption = 'Exercício'
            end
            object edtExercicioSofisa: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'EXERCICIO'
            end
          end
          object pnlSofisaCodigoPagamento: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object lblSofisaTributoCodPagamento: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Pagamento'
            end
            object edtSofisaTributoCodPagamento: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_PARAMETRO_PAG_INSS'
            end
            object btnSofisaTributoCodPagamento: TSpeedButton
              Left = 212
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Código de Pagamento'
              ShowHint = True
            end
            object ettSofisaTributoCodPagamento: TDBText
              Left = 240
              Top = 24
              Width = 400
              DataSource = DS_Modalidade
              DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
            end
          end
          object pnlSofisaReferencia: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object lblSofisaTributoNumeroReferencia: TLabel
              Left = 8
              Top = 4
              Caption = 'Nº Referência (Tributo)'
            end
            object edtSofisaTributoNumeroReferencia: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            end
          end
        end
        object tabSofisaPIX: TTabSheet
          Caption = 'PIX'
          object pnlSofisaPix510: TPanel
            Align = alTop
            Height = 60
            BevelOuter = bvNone
            object ckb_Sofisa_tipo_chave_pix: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 560
              Height = 46
              Caption = 'Tipo de Chave'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CHAVE'
              Columns = 4
              Items.Strings = (
                'Telefone'
                'E-mail'
                'CPF/CNPJ'
                'Chave Aleatória')
              Values.Strings = (
                '01'
                '02'
                '03'
                '04')
            end
          end
          object pnlSofisaPixConta511: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object cxDBRadioGroup34: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 420
              Height = 46
              Caption = 'Tipo da Conta'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CONTA'
              Columns = 3
              Items.Strings = (
                'Conta Corrente'
                'Conta Pagamento'
                'Conta Poupança')
              Values.Strings = (
                '01'
                '02'
                '03')
            end
          end
          object pnlSofisaChave512: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod513: TLabel
              Left = 8
              Top = 4
              Caption = 'Chave Pix'
            end
            object edt_Sofisa_chave_pix: TDBEdit
              Left = 8
              Top = 20
              Width = 300
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CHAVE_PIX'
            end
          end
          object pnlSofisaQRCode514: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object LabelMod515: TLabel
              Left = 8
              Top = 4
              Caption = 'Pix QRCode'
            end
            object edt_sofisa_pix_qrcode: TDBMemo
              Left = 8
              Top = 20
              Width = 400
              Height = 40
              DataSource = DS_Modalidade
              DataField = 'PIX_QRCODE'
            end
          end
          object pnlSofisaServico516: TPanel
            Align = alTop
            Height = 150
            BevelOuter = bvNone
            object ckb_sofisa_tipo_do_pagamento: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 700
              Height = 146
              Caption = 'Tipo do Pagamento'
              DataSource = DS_Modalidade
              DataField = 'FINALIDADE_DOC'
              Columns = 3
              Items.Strings = (
                ' Crédito em Conta'
                'Pagamento de Aluguel/Condomínio'
                'Pagamento de Duplicata/Títulos'
                'Pagamento de Dividendos'
                'Pagamento de Mensalidade Escolar'
                'Pagamento de Salários'
                'Pagamento a Fornecedores'
                'Operações de Câmbios/Fundos/Bolsa de Valores'
                'Repasse de Arrecadação/Pagamento de Tributos'
                'Transferência Internacional em Real'
                'DOC para Poupança'
                'DOC para Depósito Judicial'
                'Outros'
                'Pagamento de bolsa auxílio'
                'Remuneração à cooperado'
                'Pagamento de honorários'
                'Pagamento de prebenda (Remuneração a padres e sacerdotes)')
              Values.Strings = (
                '01'
                '02'
                '03'
                '04'
                '05'
                '06'
                '07'
                '08'
                '09'
                '10'
                '11'
                '12'
                '13'
                '16'
                '17'
                '18'
                '19')
            end
          end
        end
      end
    end
  end
end
