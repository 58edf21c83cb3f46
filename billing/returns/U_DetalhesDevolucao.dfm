inherited F_AprovacaoTituloPagarDetalhe: TF_AprovacaoTituloPagarDetalhe
  Caption = 'Detalhes da Devolu'#231#227'o'
  object lblCabecalho1: TLabel
    Left = 8
    Top = 44
    Width = 100
    Height = 15
    Caption = 'Pedido'
  end
  object txtCabecalho1: TDBText
    Left = 8
    Top = 60
    Width = 100
    Height = 17
    DataSource = DS_Detalhes
    DataField = 'SEQUENCIAL_PEDIDO'
  end
  object lblCabecalho2: TLabel
    Left = 108
    Top = 44
    Width = 100
    Height = 15
    Caption = 'Nota Fiscal'
  end
  object txtCabecalho2: TDBText
    Left = 108
    Top = 60
    Width = 240
    Height = 17
    DataSource = DS_Detalhes
    DataField = 'NOTA_SAIDA'
  end
  object lblCabecalho3: TLabel
    Left = 358
    Top = 44
    Width = 100
    Height = 15
    Caption = 'T'#237'tulo'
  end
  object txtCabecalho3: TDBText
    Left = 358
    Top = 60
    Width = 100
    Height = 17
    DataSource = DS_Detalhes
    DataField = 'NUMERO_TITULO'
  end
  object lblCabecalho4: TLabel
    Left = 478
    Top = 44
    Width = 100
    Height = 15
    Caption = 'Agente'
  end
  object txtCabecalho4: TDBText
    Left = 478
    Top = 60
    Width = 300
    Height = 17
    DataSource = DS_Detalhes
    DataField = 'REPRESENTANTE'
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 84
    Width = 760
    Height = 380
    object TabSheet_Instrucoes: TTabSheet
      Caption = 'Instru'#231#245'es'
      object DBGrid_Instrucao: TDBGrid
        Left = 4
        Top = 4
        Width = 740
        Height = 300
        DataSource = DS_Instrucao
        ReadOnly = True
        Columns = <
        item
          FieldName = 'DATA'
          Title.Caption = 'Data'
          Width = 90
        end
        item
          FieldName = 'USERNAME'
          Title.Caption = 'Usu'#225'rio'
          Width = 90
        end
        item
          FieldName = 'DESCRICAO'
          Title.Caption = 'Descri'#231#227'o'
          Width = 90
        end
        item
          FieldName = 'COMPLEMENTO'
          Title.Caption = 'Complemento'
          Width = 90
        end
        item
          FieldName = 'OBSERVACAO_MOSTRAR'
          Title.Caption = 'Observa'#231#227'o'
          Width = 90
        end>
      end
    end
    object TabSheet_Itens: TTabSheet
      Caption = 'Itens Devolvidos'
      object DBGrid_Itens: TDBGrid
        Left = 4
        Top = 4
        Width = 740
        Height = 300
        DataSource = DS_Comissao
        ReadOnly = True
        Columns = <
        item
          FieldName = 'DESCRICAO'
          Title.Caption = 'Produto'
          Width = 90
        end
        item
          FieldName = 'QUANTIDADE_DEVOLVIDA'
          Title.Caption = 'Qtde Devolvida'
          Width = 90
        end
        item
          FieldName = 'DESCONTO'
          Title.Caption = 'Desconto'
          Width = 90
        end
        item
          FieldName = 'MOTIVO'
          Title.Caption = 'Motivo'
          Width = 90
        end
        item
          FieldName = 'TIPO'
          Title.Caption = 'Tipo'
          Width = 90
        end>
      end
    end
    object TabSheet_ContaCorrente: TTabSheet
      Caption = 'Conta Corrente'
      object DBGrid_ContaCorrente: TDBGrid
        Left = 4
        Top = 4
        Width = 740
        Height = 300
        DataSource = DS_ContaCorrente
        ReadOnly = True
        Columns = <
        item
          FieldName = 'TIPO'
          Title.Caption = 'Tipo'
          Width = 90
        end
        item
          FieldName = 'DATA_CRIACAO'
          Title.Caption = 'Data Cria'#231#227'o'
          Width = 90
        end
        item
          FieldName = 'USUARIO'
          Title.Caption = 'Usu'#225'rio'
          Width = 90
        end
        item
          FieldName = 'DATA_LIBERACAO'
          Title.Caption = 'Libera'#231#227'o'
          Width = 90
        end
        item
          FieldName = 'DOCUMENTO'
          Title.Caption = 'Documento'
          Width = 90
        end
        item
          FieldName = 'VALOR'
          Title.Caption = 'Comiss'#227'o'
          Width = 90
        end
        item
          FieldName = 'VALOR_BASE'
          Title.Caption = 'Valor Base'
          Width = 90
        end
        item
          FieldName = 'ALIQUOTA'
          Title.Caption = 'Al'#237'quota'
          Width = 90
        end>
      end
      object lblTotal1: TLabel
        Left = 8
        Top = 312
        Width = 110
        Height = 15
        Caption = 'Total Valor Base'
      end
      object txtTotal1: TDBText
        Left = 120
        Top = 312
        Width = 110
        Height = 15
        DataSource = DS_ContaCorrente
        DataField = 'VALOR_PEDIDO'
      end
      object lblTotal2: TLabel
        Left = 250
        Top = 312
        Width = 110
        Height = 15
        Caption = 'Comiss'#227'o'
      end
      object txtTotal2: TDBText
        Left = 362
        Top = 312
        Width = 110
        Height = 15
        DataSource = DS_ContaCorrente
        DataField = 'VALOR_COMISSAO'
      end
      object lblTotal3: TLabel
        Left = 490
        Top = 312
        Width = 110
        Height = 15
        Caption = 'Extorno Comiss'#227'o'
      end
      object txtTotal3: TDBText
        Left = 602
        Top = 312
        Width = 110
        Height = 15
        DataSource = DS_ContaCorrente
        DataField = 'EXTORNO_COMISSAO'
      end
    end
  end
end
