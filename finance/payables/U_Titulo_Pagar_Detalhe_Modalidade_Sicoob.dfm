inherited F_Titulo_Pagar_Detalhe_Modalidade: TF_Titulo_Pagar_Detalhe_Modalidade
  inherited PageControl1: TPageControl
    inherited TbSSicoob: TTabSheet
      object pnlFormaLancSicoob: TPanel
        Align = alTop
        Height = 32
        BevelOuter = bvNone
        object LabelMod555: TLabel
          Left = 8
          Top = 9
          Caption = 'Modalidade'
        end
        object DBLkC_ModalidadeSicoob: TDBLookupComboBox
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
      object PnlFavorecidoSicoob: TPanel
        Align = alTop
        Height = 48
        BevelOuter = bvNone
        object LabelMod519: TLabel
          Left = 8
          Top = 4
          Caption = 'Favorecido'
        end
        object dbeFavorecidoSicoob: TDBEdit
          Left = 8
          Top = 20
          Width = 300
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'RAZAO_SOCIAL_FAVORECIDO'
        end
        object PnlFavorecidoCPF_CNPJSicoob: TPanel
          Align = alRight
          Height = 48
          BevelOuter = bvNone
          Width = 330
          object rgTipoPessoaSicoob: TDBRadioGroup
            Left = 0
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
          object LabelMod520: TLabel
            Left = 170
            Top = 4
            Caption = 'CNPJ/CPF'
          end
          object dbeCnpjCpfFavorecidoSicoob: TDBEdit
            Left = 170
            Top = 20
            Width = 140
            Height = 21
            DataSource = DS_Modalidade
            DataField = 'CNPJ_CPF_FAVORECIDO'
          end
        end
      end
      object pnlValorSicoob: TPanel
        Align = alTop
        Height = 44
        BevelOuter = bvNone
        object LabelMod556: TLabel
          Left = 8
          Top = 4
          Caption = 'Valor'
        end
        object dbeValorSicoob: TDBEdit
          Left = 8
          Top = 20
          Width = 120
          Height = 21
          DataSource = DS_Modalidade
          DataField = 'VALOR'
        end
      end
      object PgCSicoob: TPageControl
        Align = alClient
        object TbSCreditoCCSicoob: TTabSheet
          Caption = 'Crédito em Conta Corrente'
          object pnlContaFornSicoob: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod521: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco do Fornecedor'
            end
            object DBEdit156: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object SpeedButton29: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object dbtxBancoCreditoSicoob: TDBText
              Left = 86
              Top = 24
              Width = 160
              DataSource = DS_Modalidade
              DataField = 'BANCO_CREDITO'
            end
            object LabelMod522: TLabel
              Left = 250
              Top = 4
              Caption = 'Agência'
            end
            object DBEdit158: TDBEdit
              Left = 250
              Top = 20
              Width = 60
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_AGENCIA_FORNECEDOR'
            end
            object LabelMod523: TLabel
              Left = 314
              Top = 4
              Caption = 'Dígito'
            end
            object DBEdit159: TDBEdit
              Left = 314
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_AGENCIA_FORNECEDOR'
            end
            object LabelMod524: TLabel
              Left = 350
              Top = 4
              Caption = 'Conta Corrente'
            end
            object DBEdit160: TDBEdit
              Left = 350
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CONTA_CORRENTE_FORNECEDOR'
            end
            object LabelMod525: TLabel
              Left = 454
              Top = 4
              Caption = 'Dígito'
            end
            object DBEdit161: TDBEdit
              Left = 454
              Top = 20
              Width = 30
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DIGITO_CONTA_FORNECEDOR'
            end
          end
          object pnlSicoobCamara526: TPanel
            Align = alTop
            Height = 50
            BevelOuter = bvNone
            object cxDBRadioGroup28: TDBRadioGroup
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
            object rgSicoobIndicativo527: TDBRadioGroup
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
          object pnlListas528: TPanel
            Align = alTop
            Height = 96
            BevelOuter = bvNone
            object LabelMod529: TLabel
              Left = 8
              Top = 4
              Caption = 'Finalidade DOC'
            end
            object lkcFinalidadeDocSicoob530: TDBLookupComboBox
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
            object LabelMod531: TLabel
              Left = 280
              Top = 4
              Caption = 'Complemento Tipo Serviço'
            end
            object lkcCompTipoServicoSicoob532: TDBLookupComboBox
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
            object LabelMod533: TLabel
              Left = 8
              Top = 48
              Caption = 'Finalidade TED'
            end
            object lkcFinalidadeTedSicoob534: TDBLookupComboBox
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
        object TbSDupBancariaSicoob: TTabSheet
          Caption = 'Liquidação de Títulos em Carteira de Cobrança'
          object pnlBancoBoletoSicoob: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod535: TLabel
              Left = 8
              Top = 4
              Caption = 'Banco'
            end
            object DBEdtCodBancoFornSicoob: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BANCO_FORNECEDOR'
            end
            object SpBBancoFornSicoob: TSpeedButton
              Left = 60
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Banco'
              ShowHint = True
            end
            object SpeedButton31: TSpeedButton
              Left = 84
              Top = 20
              Width = 22
              Height = 21
              Caption = '+'
              Hint = 'Cadastrar Bancos'
              ShowHint = True
            end
            object LblBancoFornSicoob: TLabel
              Left = 110
              Top = 24
              Width = 116
              Caption = ''
            end
            object LabelMod536: TLabel
              Left = 230
              Top = 4
              Caption = 'Tipo Código Barra'
            end
            object DBEdTipoCodBarSicoob: TDBEdit
              Left = 230
              Top = 20
              Width = 50
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_TIPO_CODBAR'
            end
            object SpBTipoCodigoBarraSicoob: TSpeedButton
              Left = 282
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Tipo de Código de Barra'
              ShowHint = True
            end
            object LblTipoCodigoBarraSicoob: TLabel
              Left = 308
              Top = 24
              Width = 200
              Caption = ''
            end
          end
          object pnlCodBarSicoob: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object RdGTipoLayoutSicoob: TRadioGroup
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
            object Label296: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object EdtCodBarraSicoob: TEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 47
            end
            object SpBCodigoBarraSicoob: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa'
              ShowHint = True
            end
            object LblCodBarSicoob: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlGridBoletoSicoob: TPanel
            Align = alTop
            Height = 130
            BevelOuter = bvNone
            object grdCampoBoletoSicoob: TDBGrid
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
            object LabelMod537: TLabel
              Left = 396
              Top = 4
              Caption = 'Valor do Campo'
            end
            object DBEdit184: TDBEdit
              Left = 396
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Grid
              DataField = 'VALOR_CAMPO'
            end
          end
        end
        object TbSContasTributosComCodigoBarrasSicoob: TTabSheet
          Caption = 'Contas e Tributos com Código de Barras'
          object pnlCtaTri543: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object RdGTipoLayoutTributosSicoob: TRadioGroup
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
            object LabelMod544: TLabel
              Left = 170
              Top = 8
              Caption = 'Código de Barra'
            end
            object EdtCodBarraSicoobCtaTriComCodigoBarra: TDBEdit
              Left = 170
              Top = 24
              Width = 340
              Height = 21
              MaxLength = 48
              DataSource = DS_Modalidade
              DataField = 'CODIGO_BARRA_BOLETO'
            end
            object SpeedButton30: TSpeedButton
              Left = 512
              Top = 24
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa Código de Barra'
              ShowHint = True
            end
            object LblCodBarCtoSicoob: TLabel
              Left = 540
              Top = 28
              Caption = 'Leitor CodBar'
            end
          end
          object pnlCtaTriLinha545: TPanel
            Align = alTop
            Height = 48
            BevelOuter = bvNone
            object LabelMod538: TLabel
              Left = 170
              Top = 4
              Caption = 'Linha Digitável'
            end
            object EdtLinDig1SicoobCtaTriComCodigoBarra: TDBEdit
              Left = 170
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO1'
            end
            object EdtLinDig2SicoobCtaTriComCodigoBarra: TDBEdit
              Left = 270
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO2'
            end
            object EdtLinDig3SicoobCtaTriComCodigoBarra: TDBEdit
              Left = 370
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO3'
            end
            object EdtLinDig4SicoobCtaTriComCodigoBarra: TDBEdit
              Left = 470
              Top = 20
              Width = 96
              Height = 21
              MaxLength = 12
              DataSource = DS_Modalidade
              DataField = 'LINHA_DIGITAVEL_BLOCO4'
            end
            object SpeedButton32: TSpeedButton
              Left = 572
              Top = 20
              Width = 22
              Height = 21
              Caption = 'X'
              Hint = 'Limpa Linha Digitável'
              ShowHint = True
            end
          end
          object pnlCtaTriDatas546: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod539: TLabel
              Left = 8
              Top = 4
              Caption = 'Data Vencimento'
            end
            object EdtDataVencimentoSicoobCtaTriComCodigoBarra: TDBEdit
              Left = 8
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DATA_VENCIMENTO_BOLETO'
            end
            object LabelMod540: TLabel
              Left = 120
              Top = 4
              Caption = 'Data Pagamento'
            end
            object dbeMod541: TDBEdit
              Left = 120
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'DATA_PAGAMENTO_BOLETO'
            end
            object LabelMod542: TLabel
              Left = 230
              Top = 4
              Caption = 'Valor'
            end
            object edtValorSicoobCtaTriComCodigoBarra: TDBEdit
              Left = 230
              Top = 20
              Width = 100
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'VALOR'
            end
            object CkBPgtoFGTSSicoob: TDBCheckBox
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
        object TbSTributoSicoob: TTabSheet
          Caption = 'Tributo '
          object pnlContribuinte547: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LabelMod548: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Receita (Tributo)'
            end
            object dbeMod549: TDBEdit
              Left = 8
              Top = 20
              Width = 80
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_RECEITA_TRIBUTO'
            end
            object LabelMod550: TLabel
              Left = 130
              Top = 4
              Caption = 'Identificação Contribuinte'
            end
            object dbeMod551: TDBEdit
              Left = 130
              Top = 20
              Width = 140
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'ID_CONTRIBUINTE'
            end
            object LabelMod552: TLabel
              Left = 280
              Top = 4
              Caption = 'Nome Contribuinte'
            end
            object dbeMod553: TDBEdit
              Left = 280
              Top = 20
              Width = 300
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'NOME_CONTRIBUINTE'
            end
          end
          object pnlTipoContribuinte554: TPanel
            Align = alTop
            Height = 70
            BevelOuter = bvNone
            object cxDBRadioGroup30: TDBRadioGroup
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
          object pnlSicoobExercicio: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object LblExercicioSicoob: TLabel
              Left = 8
              Top = 4
              Caption = 'Exercício'
            end
            object DBEditExercicioSicoob: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'EXERCICIO'
            end
          end
          object pnlSicoobCodigoPagamento: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object Label320: TLabel
              Left = 8
              Top = 4
              Caption = 'Código Pagamento'
            end
            object Edt_CodigoPagamentoSicoob: TDBEdit
              Left = 8
              Top = 20
              Width = 200
              Height = 21
              DataSource = DS_Modalidade
              DataField = 'CODIGO_PARAMETRO_PAG_INSS'
            end
            object SpBCodigoPagamentoSicoob: TSpeedButton
              Left = 212
              Top = 20
              Width = 22
              Height = 21
              Caption = '...'
              Hint = 'Pesquisa Código de Pagamento'
              ShowHint = True
            end
            object DBText25: TDBText
              Left = 240
              Top = 24
              Width = 400
              DataSource = DS_Modalidade
              DataField = 'DESCRICAO_PARAMETRO_PAG_INSS'
            end
          end
          object pnlSicoobReferencia: TPanel
            Align = alTop
            Height = 44
            BevelOuter = bvNone
            object Label310: TLabel
              Left = 8
              Top = 4
              Caption = 'Nº Referência (Tributo)'
            end
            object DBEdit189: TDBEdit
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
