inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  inherited PageControl1: TPageControl
    inherited tabBanrisul: TTabSheet
      object pnlFormaLancBanrisul: TPanel
        Align = alTop
        Height = 32
        BevelOuter = bvNone
        object LabelMod456: TLabel
          Left = 8
          Top = 9
          Caption = 'Forma de Lançamento'
        end
        object cmbBanrisulModalidade: TDBLookupComboBox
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
      object PnlBanrisulFavorecido: TPanel
        Align = alTop
        Height = 56
        BevelOuter = bvNone
        object LabelMod420: TLabel
          Left = 8
          Top = 4
          Caption = 'Favorecido'
        end
        object edtBanrisulFavorecido: TDBEdit
          Left = 8
          Top = 20
          Width = 300
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        end
        object rgTipoPessoaBanrisul: TDBRadioGroup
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
        object LabelMod421: TLabel
          Left = 490
          Top = 4
          Caption = 'CNPJ/CPF'
        end
        object dbeCnpjCpfFavorecidoBanrisul: TDBEdit
          Left = 490
          Top = 20
          Width = 140
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'CNPJ_CPF_FAVORECIDO'
        end
      end
      object pnlValorBanrisul: TPanel
        Align = alTop
        Height = 44
        BevelOuter = bvNone
        object LabelMod457: TLabel
          Left = 8
          Top = 4
          Caption = 'Valor'
        end
        object dbeValorBanrisul: TDBEdit
          Left = 8
          Top = 20
          Width = 120
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'VALOR'
        end
      end
      object pgcBanrisulTipoDocumentos: TPageControl
        Align = alClient
        object tabBanrisulContaCorrente: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlContaFornBanrisul: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod422: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object edtBanrisulBancoFornecedor: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object btnBanrisulBancoFornecedor: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoBanrisul: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object LabelMod423: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object edtBanrisulAgenciaFornecedor: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object LabelMod424: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object edtBanrisulDigitoAgenciaFornecedor: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object LabelMod425: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object edtBanrisulContaCorrenteFornecedor: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object LabelMod426: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object edtBanrisulDigitoContaCorrenteFornecedor: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlCamaraBanrisul427: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object rgpBanrisulCamaraCompensacao: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 300
              Height = 46
              Caption = 'Câmara de Compensação'
              DataSource = DS_Modalidade
              DataField = 'CODIGO_COMPENSACAO'
              Columns = 3
              Items.Strings = (
                'DOC'
                'TED'
                'PIX')
              Values.Strings = (
                '700'
                '018'
                '009')
            end
          end
          object pnlBanrisulPix: TPanel
            Align = alTop
            Height = 110
            BevelOuter = bvNone
            object ckb_Banrisul_tipo_chave_pix: TDBRadioGroup
              Left = 8
              Top = 4
              Width = 560
              Height = 46
              Caption = 'Tipo PIX'
              DataSource = DS_Modalidade
              DataField = 'TIPO_CHAVE'
              Columns = 5
              Items.Strings = (
                'Telefone'
                'E-mail'
                'CPF/CNPJ'
                'Chave Aleatória'
                'Dados Bancários')
              Values.Strings = (
                '01'
                '02'
                '03'
                '04'
                '05')
            end
            object ckb_Banrisul_tipo_conta_pix: TDBRadioGroup
              Left = 8
              Top = 50
              Width = 240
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
            object LabelMod428: TLabel
              Left = 260
              Top = 50
              Caption = 'CHAVE PIX'
            end
            object edt_Banrisul_chave_pix: TDBEdit
              Left = 260
              Top = 66
              Width = 300
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CHAVE_PIX'
            end
          end
          object pnlListas429: TPanel
            Align = alTop
            Height = 96
            BevelOuter = bvNone
            object LabelMod430: TLabel
              Left = 8
              Top = 4
              Caption = 'Finalidade DOC'
            end
            object lkcFinalidadeDocBanrisul431: TDBLookupComboBox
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
            object LabelMod432: TLabel
              Left = 280
              Top = 4
              Caption = 'Complemento Tipo Serviço'
            end
            object lkcCompTipoServicoBanrisul433: TDBLookupComboBox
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
            object LabelMod434: TLabel
              Left = 8
              Top = 48
              Caption = 'Finalidade TED'
            end
            object lkcFinalidadeTedBanrisul435: TDBLookupComboBox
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
        object tabBanrisulTT: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object pnlBancoBoletoBanrisul: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod436: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco'
            end
            object edtBanrisulBancoFornecedorTT: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object btnBanrisulBancoTT: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object SpeedButton35: TSpeedButton
              Left = 84
              Top = 20
              Width = 22
              Height = 21
              Caption = '+'
              Hint = 'Cadastrar Bancos'
              ShowHint = True
            end
            object LblBancoFornBanrisul: TLabel
              Left = 110
              Top = 24
              Width = 116
              Caption = ''
            end
            object LabelMod437: TLabel
              Left = 230
              Top = 4
              Caption = 'Tipo Código Barra'
            end
            object edtBanrisulTipoCodBarraTT: TDBEdit
              Left = 230
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_TIPO_CODBAR'
            end
            object btnBanrisulTipoCodigoBarra: TSpeedButton
              Left = 282
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Tipo de Código de Barra'
              ShowHint = True
            end
            object LblTipoCodigoBarraBanrisul: TLabel
              Left = 308
              Top = 24
              Width = 200
              Caption = ''
            end
          end
          object pnlCodBarBanrisul: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgpBanrisulTipoLayout: TRadioGroup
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
            object lblBanrisulCodBarras: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object edtBanrisulCodBarraTT: TEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 47
            end
            object btnBanrisulCodBarraLimpa: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa'
              ShowHint = True
            end
            object lblBanrisulLeitorCodBarraDesativado: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlGridBoletoBanrisul: TPanel
            Align = alTop
            Height = 130
            BevelOuter = bvNone
            object grdCampoBoletoBanrisul: TDBGrid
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
            object LabelMod438: TLabel
              Left = 396
              Top = 4
              Caption = 'Valor do Campo'
            end
            object edtBanrisulCampoCodBarraTT: TDBEdit
              Left = 396
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
        object tabBanrisulContasTributosComCodigoBarras: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object pnlCtaTri444: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object RdGTipoLayoutTributosBanrisul: TRadioGroup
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
            object LabelMod445: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object EdtCodBarraBanrisulCtaTriComCodigoBarra: TDBEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 48
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BARRA_BOLETO'
            end
            object SpeedButton39: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa Código de Barra'
              ShowHint = True
            end
          end
          object pnlCtaTriLinha446: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod439: TLabel
              Left = 170
              Top = 4
              Caption = 'Linha Digitável'
            end
            object EdtLinDig1BanrisulCtaTriComCodigoBarra: TDBEdit
              Left = 170
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO1'
            end
            object edtLinDig2BanrisulCtaTriComCodigoBarra: TDBEdit
              Left = 270
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO2'
            end
            object edtLinDig3BanrisulCtaTriComCodigoBarra: TDBEdit
              Left = 370
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO3'
            end
            object edtLinDig4BanrisulCtaTriComCodigoBarra: TDBEdit
              Left = 470
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO4'
            end
            object btnBanrisulCodBrrasLimpaLinhaDigitavel: TSpeedButton
              Left = 572
              Top = 20
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa Linha Digitável'
              ShowHint = True
            end
          end
          object pnlCtaTriDatas447: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod440: TLabel
              Left = 8
              Top = 4
              Caption = 'Data Vencimento'
            end
            object edtDataVencimentoBanrisulCtaTriComCodigoBarra: TDBEdit
              Left = 8
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DATA_VENCIMENTO_BOLETO'
            end
            object LabelMod441: TLabel
              Left = 120
              Top = 4
              Caption = 'Data Pagamento'
            end
            object dbeMod442: TDBEdit
              Left = 120
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DATA_PAGAMENTO_BOLETO'
            end
            object LabelMod443: TLabel
              Left = 230
              Top = 4
              Caption = 'Valor'
            end
            object edtValorBanrisulCtaTriComCodigoBarra: TDBEdit
              Left = 230
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR'
            end
            object cxDBCheckBox2: TDBCheckBox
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
        object tabBanrisulTributo: TTabSheet
          Caption = 'Tributo'
          object pnlContribuinte448: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod449: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Receita (Tributo)'
            end
            object dbeMod450: TDBEdit
              Left = 8
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_RECEITA_TRIBUTO'
            end
            object LabelMod451: TLabel
              Left = 130
              Top = 4
              Caption = 'Identificação Contribuinte'
            end
            object dbeMod452: TDBEdit
              Left = 130
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_CONTRIBUINTE'
            end
            object LabelMod453: TLabel
              Left = 280
              Top = 4
              Caption = 'Nome Contribuinte'
            end
            object dbeMod454: TDBEdit
              Left = 280
              Top = 20
              Width = 300
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NOME_CONTRIBUINTE'
            end
          end
          object pnlTipoContribuinte455: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object rgpBanrisulTributoTipo: TDBRadioGroup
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
          object pnlBanrisulExercicio: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LblExercicioBanrisul: TLabel
              Left = 8
              Top = 4
              Caption = 'Exercício'
            end
            object edtExercicioBanrisul: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'EXERCICIO'
            end
          end
          object pnlBanrisulCodigoPagamento: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object lblBanrisulTributoCodPagamento: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Pagamento'
            end
            object edtBanrisulTributoCodPagamento: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_PARAMETRO_PAG_INSS'
            end
            object btnBanrisulTributoCodPagamento: TSpeedButton
              Left = 212
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Código de Pagamento'
              ShowHint = True
            end
            object ettBanrisulTributoCodPagamento: TDBText
              Left = 240
              Top = 24
              Width = 400
              DataSource = DS_Modalidade
              DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
            end
          end
          object pnlBanrisulReferencia: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object lblBanrisulTributoNumeroReferencia: TLabel
              Left = 8
              Top = 4
              Caption = 'Nº Referência (Tributo)'
            end
            object edtBanrisulTributoNumeroReferencia: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NUMERO_REFERENCIA_TRIBUTO'
            end
          end
        end
      end
    end
  end
end
